#pragma once

#include "platform/database/transaction.h"

namespace ledgerbox::books {

// Books made with a password open only for the same user and password. The file is not encrypted.
struct Credentials {
    QString user = "admin";
    QString password;
};

// Makes books that hold the administrator and the kinds, and whatever `fill` adds, whole or not at
// all. Refuses to replace a file.
void create_books(const QString& path, const Credentials& credentials = {},
                  const std::function<void(Transaction&)>& fill = {});

// Throws, and leaves `db` disconnected, for a file that is missing, foreign, newer or damaged.
void open_books(Transaction& db, const QString& path, const Credentials& credentials = {});

}  // namespace ledgerbox::books
