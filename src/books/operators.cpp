/*
 * Stores operators, their transformed passwords and their rights. Rights lie in a table of their
 * own, with one Y or N column for each entry of all_rights(); that list drives the reading and the
 * writing, so both follow it when it grows. Changing rights first looks up the operator, whose
 * number goes into the rights record.
 */
#include "books/operators.h"

namespace ledgerbox::books {
namespace {

std::string right_columns() {
    QStringList names;
    for (const RightInfo& right : all_rights()) names += right.column;
    return names.join(", ").toStdString();
}

}  // namespace

std::optional<Operator> find_operator(Transaction& db, const QString& empname) {
    Cursor row = db.query("SELECT empid, empname, emppass FROM operator WHERE empname = ?", {empname});
    if (!row.next()) return std::nullopt;
    // A null password stays distinct from an empty one, since they mean different things at login.
    return Operator{row.text(0), row.text(1), row.is_null(2) ? std::nullopt : std::optional(row.text(2))};
}

void store_password(Transaction& db, const QString& empname, const QString& transformed) {
    if (db.execute("UPDATE operator SET emppass = ? WHERE empname = ?", {transformed, empname}) != 1)
        throw Failure("没有这个操作员：" + empname);
}

Rights load_rights(Transaction& db, const QString& empname) {
    Rights rights;
    Cursor row = db.query("SELECT " + right_columns() + " FROM operator_rights WHERE empname = ?", {empname});
    // The value of each right serves as its column index, so all_rights() must list the rights in
    // the order of their values, from 0 without gaps. Whatever is not "Y", null included, grants
    // nothing.
    if (row.next())
        for (const RightInfo& each : all_rights()) rights.set(each.right, row.utf8(int(each.right)) == "Y");
    return rights;
}

void store_rights(Transaction& db, const QString& empid, const QString& empname, const Rights& rights) {
    Arguments values = {empid, empname};
    std::string marks = "?, ?";
    // Values and marks grow together, in the same order as right_columns().
    for (const RightInfo& each : all_rights()) {
        values.push_back(rights.has(each.right) ? "Y" : "N");
        marks += ", ?";
    }
    db.execute("INSERT OR REPLACE INTO operator_rights (empid, empname, " + right_columns() + ") VALUES (" +
                   marks + ")",
               values);
}

void change_rights(Transaction& db, const QString& empname, const Rights& rights) {
    const auto stored = find_operator(db, empname);
    if (!stored) throw Failure("没有这个操作员：" + empname);
    store_rights(db, stored->empid, empname, rights);
}

void ensure_administrator(Transaction& db) {
    db.execute("INSERT OR IGNORE INTO operator (empid, empname) VALUES (?, ?)",
               {administrator_id, administrator_name});
    // Looks the administrator up by name, and so throws if no operator has that name even after
    // the insert.
    change_rights(db, administrator_name, Rights::of_administrator());
}

}  // namespace ledgerbox::books
