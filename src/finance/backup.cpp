/*
 * Copies the books file in two situations: on the operator's request through the open connection,
 * and after a failed connection as a plain file copy. Both take the target path from the settings.
 */
#include "finance/backup.h"

#include <QDir>
#include <QFileInfo>

#include "platform/database/database_file.h"
#include "platform/ui/messages.h"
#include "platform/ui/wait_window.h"
#include "platform/value/clock.h"
#include "platform/value/display_format.h"

namespace ledgerbox {

void offer_backup() {
    if (!ask("", "如果您刚刚重新安装完软件还没有恢复备份数据，请不要进行备份操作！！\r是否开始备份？"))
        return;
    QString path;
    try {
        // Lives only inside the try block, so the wait window is destroyed before either message
        // box appears.
        const WaitWindow wait("正在备份数据库,请稍候.....");
        path = Settings::load().backup_file;
        back_up(SQLCA, path);
    } catch (const Failure& failure) {
        message_box({.title = "错误信息", .text = "备份失败!", .icon = Icon::Stop, .detail = failure.text()});
        return;
    }
    message_box({.title = "提示", .text = "备份成功!", .detail = "备份文件：" + path});
}

void rescue_books(const Settings& settings) {
    if (!QFile::exists(settings.books_file)) return;
    const QFileInfo backup(settings.backup_file);
    // With a backup named books.db, a copy made on 2024-05-06 at 13:45:07 is called
    // books-20240506-134507.db.
    const QString dated =
        backup.completeBaseName() + formatted(now(), u"-yyyymmdd-hhmmss.") + backup.suffix();
    QDir().mkpath(backup.absolutePath());
    // QFile::copy does not overwrite an existing file and needs its folder to exist, hence the
    // mkpath before it.
    QFile::copy(settings.books_file, backup.exists() ? backup.dir().filePath(dated) : backup.filePath());
}

}  // namespace ledgerbox
