/*
 * Creates and opens the SQLite file that holds the books. Creation writes the schema, the kinds,
 * the access key and the administrator, then lets the caller add its data before the one commit.
 * Opening connects first and then checks identity, version, damage and password in that order.
 * Both ways derive the access key with the same function, so a change to it would lock out books
 * already made with a password.
 */
#include "books/books_file.h"

#include <QFile>

#include "books/kinds.h"
#include "books/operators.h"
#include "books/password.h"
#include "platform/database/database_file.h"
#include "platform/database/stray_journal.h"

namespace ledgerbox::books {
namespace {

constexpr int application_id = 0x4c424f58;  // "LBOX"
constexpr int schema_version = 1;

QString access_key(Transaction& db, const Credentials& credentials) {
    // An empty key marks books without a password, and check() then compares nothing.
    if (credentials.password.isEmpty()) return {};
    // The line break keeps user and password apart: "ab" with "c" and "a" with "bc" would
    // otherwise give the same text.
    return n_cst_password(db).of_transform_password(credentials.user + u'\n' + credentials.password);
}

void create_tables(Transaction& db) {
    QFile schema(":/books/schema.sql");
    schema.open(QFile::ReadOnly);
    QByteArray script = schema.readAll();
    // The rights columns come from all_rights() and not from the schema script, so a new right
    // needs no second entry there. The default 'N' withholds a right until it is granted.
    for (const RightInfo& right : all_rights())
        script += "ALTER TABLE operator_rights ADD COLUMN " + right.column.toUtf8() + " TEXT DEFAULT 'N';";
    script += QString("PRAGMA application_id = %1; PRAGMA user_version = %2")
                  .arg(application_id)
                  .arg(schema_version)
                  .toUtf8();
    db.execute_script(script.constData());
}

void seed(Transaction& db, const Credentials& credentials) {
    for (const Kind& kind : kinds()) {
        const char* side = kind.side == Account::Receivable ? "receivable"
                           : kind.side == Account::Payable  ? "payable"
                                                            : "";
        db.execute("INSERT INTO document_kind VALUES (?, ?, ?, ?, ?, ?)",
                   {kind.types, kind.document_class, side, kind.charge, kind.cash, kind.stock});
    }
    // The row has to exist, with its salt, before the key is derived and the UPDATE can store it.
    db.execute("INSERT INTO books_info VALUES (?, '')", {n_cst_password::new_salt()});
    db.execute("UPDATE books_info SET access = ?", {access_key(db, credentials)});
    ensure_administrator(db);
}

// Small books are read through. That would hold up each start of large ones, so there the first row of
// each table has to do; deeper damage is reported by the statement that meets it, and by every backup.
void look_for_damage(Transaction& db) {
    constexpr qint64 largest_read_through = 24 << 20;
    // The limit is 24 * 1,048,576 = 25,165,824 bytes; a file of exactly that size is still read
    // through.
    if (QFile(db.path()).size() <= largest_read_through) return check_pages(db);
    for (const QString& table : db.texts("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        db.query(
              QString("SELECT * FROM \"%1\" LIMIT 1").arg(QString(table).replace(u'"', "\"\"")).toStdString())
            .next();
}

void check(Transaction& db, const Credentials& credentials) {
    // Identity comes first, because a foreign file need not have the tables that the later checks
    // read. An older schema version passes.
    if (db.count("PRAGMA application_id") != application_id)
        throw DatabaseError("这个文件不是本程序的账套。");
    if (db.count("PRAGMA user_version") > schema_version)
        throw DatabaseError("账套来自更新版本的程序，请先升级程序。");
    look_for_damage(db);
    const QString access = db.value(Type::Text, "SELECT access FROM books_info").text();
    if (!access.isEmpty() && access != access_key(db, credentials))
        throw DatabaseError("数据库用户名或口令不正确。");
}

}  // namespace

void create_books(const QString& path, const Credentials& credentials,
                  const std::function<void(Transaction&)>& fill) {
    if (QFile::exists(path)) throw Failure("文件已经存在：" + path);
    write_database(path, [&](Transaction& db) {
        UnitOfWork unit(db);
        create_tables(db);
        seed(db, credentials);
        // By now the tables, the kinds and the administrator are there for `fill` to use. If it
        // throws, the commit is not reached.
        if (fill) fill(db);
        unit.commit();
    });
}

void open_books(Transaction& db, const QString& path, const Credentials& credentials) {
    // This has to precede the connection, since SQLite acts on a journal that it finds beside the
    // file.
    set_aside_stray_journal(path);
    db.connect(path);
    // Disconnects if check() throws; dismissing it at the end hands the open connection to the
    // caller.
    auto disconnect = qScopeGuard([&] { db.disconnect(); });
    check(db, credentials);
    disconnect.dismiss();
}

}  // namespace ledgerbox::books
