/*
 * Reads and writes the program's settings as one INI file. `load` fills gaps with defaults, and
 * `store` writes the whole struct back, those defaults included. After a successful store the file
 * therefore has a `database/file` entry, and later loads no longer report a first start.
 */
#include "finance/settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace ledgerbox {

QString Settings::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/ledgerbox/ledgerbox.ini";
}

Settings Settings::load() {
    // QSettings does not treat a file that does not exist as an error, so a real first start
    // passes the status check below.
    const QSettings file(path(), QSettings::IniFormat);
    // Unreadable settings must not look like a first start, which would make new books.
    if (file.status() != QSettings::NoError) throw Failure("无法读取设置文件 " + path());
    // A value with a comma, written by hand without quotes, arrives as a list.
    const auto read = [&](const char* key, const QString& otherwise = {}) {
        // `a,b.db` arrives as two strings and is joined to `a,b.db` again; a single value passes
        // through unchanged.
        return file.value(key, otherwise).toStringList().join(u',');
    };
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/ledgerbox/";
    return {
        .credentials = {read("database/user", books::Credentials().user), read("database/password")},
        .books_file = read("database/file", data + "ledgerbox.db"),
        .backup_file = read("database/backup", data + "数据备份/ledgerbox.db"),
        .help_file = read("program/help"),
        .sound_file = read("program/sound"),
        .web_address = read("program/web"),
        .is_first_start = !file.contains("database/file"),
    };
}

void Settings::store() const {
    QSettings file(path(), QSettings::IniFormat);
    file.setValue("database/user", credentials.user);
    file.setValue("database/password", credentials.password);
    file.setValue("database/file", books_file);
    file.setValue("database/backup", backup_file);
    file.setValue("program/help", help_file);
    file.setValue("program/sound", sound_file);
    file.setValue("program/web", web_address);
    // `setValue` alone may leave the change in memory, so the status is read after `sync`. The
    // permissions follow because the file has to exist by then; it holds a password, so only its
    // owner may read it.
    file.sync();
    if (file.status() != QSettings::NoError ||
        !QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner))
        throw Failure("无法写入设置文件 " + path());
}

}  // namespace ledgerbox
