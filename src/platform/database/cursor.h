#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/value/value.h"

struct sqlite3_stmt;

namespace ledgerbox {

class Transaction;

// The rows of one running statement: `for (Cursor row = db.query(...); row.next();)`.
// Columns count from 0; null reads as "" or 0 except through value().
class Cursor {
public:
    Cursor(Cursor&& other) noexcept
        : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)), idle_(other.idle_) {}
    ~Cursor();

    bool next();

    int column_count() const;
    QString column_name(int column) const;

    bool is_null(int column) const;
    QString text(int column) const;
    std::string_view utf8(int column) const;  // valid until next()
    qint64 integer(int column) const;
    Decimal number(int column) const { return Decimal::from_stored(integer(column)); }
    Moment moment(int column) const { return value(column, Type::Moment).moment(); }
    Value value(int column, Type type) const;

private:
    friend class Transaction;
    Cursor(Transaction& db, sqlite3_stmt* statement, std::vector<sqlite3_stmt*>& idle);
    void bind(const std::vector<Value>& arguments);

    Transaction& db_;
    sqlite3_stmt* statement_;
    std::vector<sqlite3_stmt*>& idle_;
};

}  // namespace ledgerbox
