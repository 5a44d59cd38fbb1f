#pragma once

#include "books/rights.h"
#include "platform/database/transaction.h"

namespace ledgerbox::books {

inline constexpr auto administrator_id = "0000";
inline constexpr auto administrator_name = "系统管理员";

struct Operator {
    QString empid;
    QString empname;
    std::optional<QString> emppass;  // transformed; empty for none; an operator with null cannot log in
};

std::optional<Operator> find_operator(Transaction& db, const QString& empname);
// Throws if there is no such operator.
void store_password(Transaction& db, const QString& empname, const QString& transformed);

// An operator without stored rights has none.
Rights load_rights(Transaction& db, const QString& empname);
void store_rights(Transaction& db, const QString& empid, const QString& empname, const Rights& rights);
// Throws if there is no such operator.
void change_rights(Transaction& db, const QString& empname, const Rights& rights);

// Adds the administrator if it is missing, and gives it its rights. A password stays.
void ensure_administrator(Transaction& db);

}  // namespace ledgerbox::books
