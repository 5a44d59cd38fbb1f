/*
 * Steps through the rows of a prepared SQLite statement and converts its columns to the program's
 * values. A cursor borrows the statement: the constructor counts it as open in the Transaction,
 * and the destructor resets it and puts it on the idle list. The Transaction and that list must
 * therefore outlive the cursor. A cursor that was moved from holds null and gives nothing back.
 */
#include "platform/database/cursor.h"

#include <sqlite3.h>

#include "platform/database/transaction.h"

namespace ledgerbox {
namespace {

int bind_value(sqlite3_stmt* statement, int index, const Value& value) {
    switch (value.type()) {
        case Type::Null: return sqlite3_bind_null(statement, index);
        case Type::Number: return sqlite3_bind_int64(statement, index, value.number().to_stored());
        case Type::Integer: return sqlite3_bind_int64(statement, index, value.integer());
        default:
            const QByteArray text = value.text().toUtf8();
            // `text` dies on return, so SQLite is told to make its own copy. An empty text is
            // bound as empty text, not as null.
            return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

Cursor::Cursor(Transaction& db, sqlite3_stmt* statement, std::vector<sqlite3_stmt*>& idle)
    : db_(db), statement_(statement), idle_(idle) {
    if (statement_) ++db_.open_cursors_;
}

Cursor::~Cursor() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    idle_.push_back(statement_);
    --db_.open_cursors_;
}

void Cursor::bind(const std::vector<Value>& arguments) {
    // Bindings survive a reset, so each parameter is set anew here. SQLite counts them from 1 and
    // the vector from 0; surplus arguments are ignored.
    const int wanted = sqlite3_bind_parameter_count(statement_);
    if (std::cmp_greater(wanted, arguments.size())) throw DatabaseError("查询缺少参数。");
    for (int index = 1; index <= wanted; ++index)
        if (bind_value(statement_, index, arguments[index - 1]) != SQLITE_OK) db_.throw_last_error();
}

bool Cursor::next() {
    // Callers must stop at the first false, since stepping a finished statement starts it over.
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) db_.throw_last_error();
    return result == SQLITE_ROW;
}

int Cursor::column_count() const { return sqlite3_column_count(statement_); }

QString Cursor::column_name(int column) const { return sqlite3_column_name(statement_, column); }

bool Cursor::is_null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

QString Cursor::text(int column) const {
    const std::string_view bytes = utf8(column);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::string_view Cursor::utf8(int column) const {
    // The text is fetched before its length, so that the length is that of the UTF-8 form. Null
    // gives a null pointer and length 0, an empty view.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {bytes, size_t(sqlite3_column_bytes(statement_, column))};
}

qint64 Cursor::integer(int column) const { return sqlite3_column_int64(statement_, column); }

Value Cursor::value(int column, Type type) const {
    // Null is tested before the column is read, because the readers below would turn it into 0 or
    // empty text.
    if (is_null(column)) return {};
    switch (type) {
        case Type::Number: return number(column);
        case Type::Integer: return integer(column);
        case Type::Moment: return Moment::from_stored(utf8(column));
        default: return Value(text(column)).converted(type).value_or(Value());
    }
}

}  // namespace ledgerbox
