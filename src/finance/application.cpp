/*
 * Names the application, connects it to the books and opens the login window. Control runs through
 * open(): the settings are loaded, they lead to the books file, and the shared connection SQLCA is
 * opened on it; the destructor disconnects it again. A Failure on the way ends in one handler,
 * which may first keep a copy of the books, then shows the paths involved and gives false.
 */
#include "finance/application.h"

#include <QApplication>
#include <QFile>

#include "finance/backup.h"
#include "finance/settings.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

// On a first start, books that already exist are kept and opened, not created anew. The settings
// are stored after the creation, so a creation that throws leaves them unstored.
void connect_to_books(const Settings& settings) {
    if (settings.is_first_start) {
        if (!QFile::exists(settings.books_file))
            books::create_books(settings.books_file, settings.credentials);
        settings.store();
    }
    books::open_books(SQLCA, settings.books_file, settings.credentials);
}

}  // namespace

finance::finance() {
    QApplication::setApplicationName("finance");
    QApplication::setApplicationDisplayName("Ledgerbox");
    QApplication::setDesktopFileName("ledgerbox");
}

finance::~finance() { SQLCA.disconnect(); }

bool finance::open() {
    // Declared outside the try because the handler needs the paths. If load() itself throws, the
    // handler works with a default-constructed Settings.
    Settings settings;
    try {
        settings = Settings::load();
        connect_to_books(settings);
    } catch (const Failure& failure) {
        // Books that another program holds are not damaged, and a copy might catch its write half done.
        const auto* database_error = dynamic_cast<const DatabaseError*>(&failure);
        if (!database_error || !database_error->is_busy()) rescue_books(settings);
        const QString where = QString("账套文件：%1\n备份文件：%2\n设置文件：%3")
                                  .arg(settings.books_file, settings.backup_file, Settings::path());
        message_box({.title = "不能连接数据库", .text = failure.text(), .detail = where});
        return false;
    }
    return guarded([] { open_window("w_login"); });
}

}  // namespace ledgerbox
