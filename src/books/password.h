#pragma once

#include "platform/database/transaction.h"

namespace ledgerbox::books {

// Argon2id with the salt of the books, so the same books give the same result on every machine.
class n_cst_password {
public:
    explicit n_cst_password(Transaction& db);

    // The empty text means "no password" and stays empty.
    QString of_transform_password(const QString& password) const;

    static QString new_salt();

private:
    QByteArray salt_;
};

}  // namespace ledgerbox::books
