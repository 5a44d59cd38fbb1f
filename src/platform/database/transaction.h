#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/cursor.h"
#include "platform/value/failure.h"

struct sqlite3;

namespace ledgerbox {

// A real error of the database, with the database's own text. Finding no row is not one.
class DatabaseError : public Failure {
public:
    using Failure::Failure;
    // What the program makes of SQLite's result code, then SQLite's own words, on a line of their own.
    DatabaseError(const QString& reason, const QString& words, int code)
        : Failure(reason + u'\n' + words), reason_(reason), words_(words), code_(code) {}

    // Another connection holds the books: they are whole, only not to be had just now.
    bool is_busy() const;
    // The program's sentence alone, and the database's words, which the program's own errors lack.
    QString reason() const { return words_.isEmpty() ? text() : reason_; }
    const QString& words() const { return words_; }

private:
    QString reason_, words_;
    int code_ = 0;  // SQLite's result code, 0 for the program's own errors
};

// The values of ?1, ?2 ... A Decimal is bound as ten-thousandths, a Moment as its stored text.
// A statement need not use them all.
using Arguments = std::vector<Value>;

// Several texts as one argument, for `name IN (SELECT value FROM json_each(?1))`.
Value text_array(const QStringList& texts);

// A connection to one SQLite file. Statements are prepared once and kept; every error throws
// DatabaseError. `ORDER BY name COLLATE pinyin` gives dictionary order.
class Transaction {
public:
    Transaction() = default;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() { disconnect(); }

    // The file must exist: a wrong path never turns into an empty database.
    void connect(const QString& path);
    void disconnect();
    const QString& path() const { return path_; }

    Cursor query(std::string_view sql, const Arguments& arguments = {});
    // Gives the number of rows changed.
    int execute(std::string_view sql, const Arguments& arguments = {});
    void execute_script(const char* sql);
    qint64 last_inserted_key() const;
    // Grows whenever this connection or any other writes: while it stays, what was read is still true.
    qint64 revision();

    // The first column of the first row; null when there is no row.
    Value value(Type type, std::string_view sql, const Arguments& arguments = {});
    qint64 count(std::string_view sql, const Arguments& arguments = {});
    // The first column of every row.
    QStringList texts(std::string_view sql, const Arguments& arguments = {});

    // Runs `undo` if the open unit of work, or one around it, is rolled back; the latest first.
    void on_rollback(std::function<void()> undo);

    sqlite3* handle() const { return handle_; }
    [[noreturn]] void throw_last_error() const;

private:
    friend class Cursor;
    friend class UnitOfWork;

    // Before the first write of a unit: a connection made while the file could not be written
    // is replaced once it can.
    void reopen_if_read_only();
    void close_handle();

    sqlite3* handle_ = nullptr;
    QString path_;
    // A list for each text, since a statement may run again while its first cursor is still open.
    std::map<std::string, std::vector<sqlite3_stmt*>, std::less<>> idle_statements_;
    int open_units_ = 0;
    int open_cursors_ = 0;
    std::vector<std::function<void()>> undo_;
    qint64 revision_base_ = 0;  // keeps revision() growing across a reopened connection
};

// All that is written between construction and commit() is stored whole or not at all.
// Units nest; only the outermost commit reaches the disk.
class UnitOfWork {
public:
    explicit UnitOfWork(Transaction& db);
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;
    ~UnitOfWork();

    void commit();

private:
    Transaction& db_;
    const bool outermost_;
    const size_t first_undo_;
    bool committed_ = false;
};

// The program's one connection to its books.
extern Transaction SQLCA;

}  // namespace ledgerbox
