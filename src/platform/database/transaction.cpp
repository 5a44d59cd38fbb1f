#include "platform/database/transaction.h"

#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/value/text.h"

namespace ledgerbox {
namespace {

constexpr int busy_timeout_ms = 3000;

int collate_by_pinyin(void*, int size_a, const void* a, int size_b, const void* b) {
    return compare_pinyin(QStringView(static_cast<const char16_t*>(a), size_a / 2),
                          QStringView(static_cast<const char16_t*>(b), size_b / 2));
}

// What a shopkeeper can do something about is said in Chinese, ahead of SQLite's own words. Any other
// fault is said to be one, so that no message is in English alone.
QString explanation(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY: return "账套正被另一个程序使用，请稍后再试。";
        case SQLITE_FULL: return "磁盘空间不足。";
        case SQLITE_READONLY: return "账套文件或它所在的文件夹不可写。";
        case SQLITE_IOERR: return "读写磁盘时出错。";
        case SQLITE_CANTOPEN: return "无法打开账套文件。";
        case SQLITE_CORRUPT: return "账套文件已损坏。";
        case SQLITE_NOTADB: return "文件不是账套，或者已损坏。";
        default: return "数据库出错，操作未完成。";
    }
}

[[noreturn]] void throw_error_of(sqlite3* handle) {
    const int code = sqlite3_errcode(handle);
    throw DatabaseError(explanation(code), QString::fromUtf8(sqlite3_errmsg(handle)), code);
}

// A connection to `path`, which must exist, with what the books rely on: the pinyin order and the pragmas.
sqlite3* opened(const QString& path) {
    // An empty name would give a temporary database.
    if (path.isEmpty()) throw DatabaseError(explanation(SQLITE_CANTOPEN));
    sqlite3* handle = nullptr;
    auto closer = qScopeGuard([&] { sqlite3_close_v2(handle); });
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr) != SQLITE_OK)
        throw_error_of(handle);
    sqlite3_busy_timeout(handle, busy_timeout_ms);
    sqlite3_create_collation(handle, "pinyin", SQLITE_UTF16_ALIGNED, nullptr, collate_by_pinyin);
    // The rollback journal keeps the books in one file that can be copied; EXTRA also syncs the
    // journal's removal, which is the moment of commit.
    if (sqlite3_exec(handle,
                     "PRAGMA foreign_keys = ON; PRAGMA synchronous = EXTRA; PRAGMA cache_size = -65536",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        throw_error_of(handle);
    closer.dismiss();
    return handle;
}

}  // namespace

Transaction SQLCA;

Value text_array(const QStringList& texts) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

bool DatabaseError::is_busy() const {
    return (code_ & 0xff) == SQLITE_BUSY || (code_ & 0xff) == SQLITE_LOCKED;
}

void Transaction::connect(const QString& path) {
    disconnect();
    handle_ = opened(path);
    path_ = path;
}

void Transaction::disconnect() {
    close_handle();
    path_.clear();
}

void Transaction::close_handle() {
    for (const auto& [sql, statements] : idle_statements_)
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    idle_statements_.clear();
    sqlite3_close_v2(std::exchange(handle_, nullptr));
}

// SQLite opens a file that it may not write read-only, and the connection stays so even once the file
// may be written again. A fresh one then can. Asking costs nothing, so every outermost unit does; with
// no cursor open, no statement of the old connection is in use.
void Transaction::reopen_if_read_only() {
    if (!handle_ || sqlite3_db_readonly(handle_, "main") != 1 || open_cursors_ > 0) return;
    // The fresh connection counts from the start again, and what was read must not look still true.
    const qint64 seen = revision();
    sqlite3* fresh = nullptr;
    try {
        fresh = opened(path_);
    } catch (const DatabaseError&) {
        return;  // then the write says what is wrong
    }
    if (sqlite3_db_readonly(fresh, "main") == 1) {
        sqlite3_close_v2(fresh);
        return;
    }
    close_handle();
    handle_ = fresh;
    revision_base_ = seen + 1;
}

Cursor Transaction::query(std::string_view sql, const Arguments& arguments) {
    auto entry = idle_statements_.find(sql);
    if (entry == idle_statements_.end()) entry = idle_statements_.try_emplace(std::string(sql)).first;
    std::vector<sqlite3_stmt*>& idle = entry->second;

    sqlite3_stmt* statement = nullptr;
    if (!idle.empty()) {
        statement = idle.back();
        idle.pop_back();
    } else if (!handle_ || sqlite3_prepare_v3(handle_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                              &statement, nullptr) != SQLITE_OK) {
        throw_last_error();
    }
    Cursor cursor(*this, statement, idle);
    cursor.bind(arguments);
    return cursor;
}

int Transaction::execute(std::string_view sql, const Arguments& arguments) {
    for (Cursor cursor = query(sql, arguments); cursor.next();) {
    }
    return sqlite3_changes(handle_);
}

void Transaction::execute_script(const char* sql) {
    if (!handle_ || sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw_last_error();
}

qint64 Transaction::last_inserted_key() const { return sqlite3_last_insert_rowid(handle_); }

qint64 Transaction::revision() {
    return revision_base_ + count("PRAGMA data_version") + sqlite3_total_changes64(handle_);
}

Value Transaction::value(Type type, std::string_view sql, const Arguments& arguments) {
    Cursor cursor = query(sql, arguments);
    return cursor.next() ? cursor.value(0, type) : Value();
}

qint64 Transaction::count(std::string_view sql, const Arguments& arguments) {
    return value(Type::Integer, sql, arguments).integer();
}

QStringList Transaction::texts(std::string_view sql, const Arguments& arguments) {
    QStringList texts;
    for (Cursor cursor = query(sql, arguments); cursor.next();) texts += cursor.text(0);
    return texts;
}

void Transaction::on_rollback(std::function<void()> undo) {
    if (open_units_ > 0) undo_.push_back(std::move(undo));
}

void Transaction::throw_last_error() const {
    if (!handle_) throw DatabaseError("数据库尚未连接。");
    throw_error_of(handle_);
}

UnitOfWork::UnitOfWork(Transaction& db)
    : db_(db), outermost_(db.open_units_ == 0), first_undo_(db.undo_.size()) {
    if (outermost_) db_.reopen_if_read_only();
    // Taking the write lock first means that a second writer waits here, not half-way.
    db_.execute(outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT unit");
    ++db_.open_units_;
}

void UnitOfWork::commit() {
    db_.execute(outermost_ ? "COMMIT" : "RELEASE unit");
    committed_ = true;
    --db_.open_units_;
    if (outermost_) db_.undo_.clear();
}

UnitOfWork::~UnitOfWork() {
    if (committed_) return;
    // After some errors SQLite has rolled back already, so this may fail and that is no news.
    sqlite3_exec(db_.handle_, outermost_ ? "ROLLBACK" : "ROLLBACK TO unit; RELEASE unit", nullptr, nullptr,
                 nullptr);
    --db_.open_units_;
    for (; db_.undo_.size() > first_undo_; db_.undo_.pop_back()) db_.undo_.back()();
}

}  // namespace ledgerbox
