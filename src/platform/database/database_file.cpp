/*
 * Writes a database file so that `path` holds either the old content or the complete new one.
 * `write_database` fills a draft beside the target, syncs it and renames it over the target; an
 * exception before the rename leaves the target alone and removes the draft. `back_up` uses this
 * to copy an open database page by page.
 */
#include "platform/database/database_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace ledgerbox {
namespace {

[[noreturn]] void cannot_write(const QString& path) {
    // `errno` is read here, so this must be called straight after the call that failed.
    throw Failure(QString("无法写入 %1\n%2").arg(path, qt_error_string(errno)));
}

void sync_to_disk(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) cannot_write(path);
    const auto closer = qScopeGuard([descriptor] { ::close(descriptor); });
    if (::fsync(descriptor) != 0) cannot_write(path);
}

}  // namespace

void write_database(const QString& path, const std::function<void(Transaction&)>& fill) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) cannot_write(folder);

    // A fixed name, so that what an interrupted attempt left behind is cleared by the next one.
    QFile draft(path + ".part");
    draft.remove();
    if (!draft.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        cannot_write(path);
    draft.close();
    const auto remover = qScopeGuard([&] { draft.remove(); });
    {
        Transaction db;
        db.connect(draft.fileName());
        // The draft needs no crash protection of its own: an interrupted one is discarded, and a
        // finished one is synced once below.
        db.execute_script("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
        fill(db);
    }
    sync_to_disk(draft.fileName());
    if (std::rename(QFile::encodeName(draft.fileName()).constData(), QFile::encodeName(path).constData()) !=
        0)
        cannot_write(path);
    // The rename is a change to the folder, so the folder has to be synced as well for it to
    // survive a power cut.
    sync_to_disk(folder);
}

void check_pages(Transaction& db) {
    const QString verdict = db.value(Type::Text, "PRAGMA quick_check(1)").text();
    if (verdict != "ok") throw DatabaseError("账套文件已损坏。\n" + verdict);
}

void back_up(Transaction& source, const QString& path) {
    if (QFileInfo(path) == QFileInfo(source.path())) throw Failure("备份文件不能就是账套文件本身。");
    write_database(path, [&](Transaction& copy) {
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
        if (!backup) copy.throw_last_error();
        // -1 copies all pages in one step, so any result but SQLITE_DONE means an incomplete copy.
        const int result = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (result != SQLITE_DONE) copy.throw_last_error();
        // Checked while still a draft, so a damaged copy does not replace the previous backup.
        check_pages(copy);
    });
}

}  // namespace ledgerbox
