/*
 * Starts the application repeatedly on real files and checks when it makes books, when it refuses
 * them and what it copies beside the backup. Between starts the tests damage, replace or lock the
 * files, then compare them byte for byte. SQLCA is a shared connection, so a test that opens the
 * books through it disconnects before the next start.
 */
#include "books/operators.h"
#include "finance/application.h"
#include "finance/backup.h"
#include "platform/database/database_file.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : "missing";
}

// WriteOnly cuts an existing file to nothing first, so writing "" leaves an empty file, which
// SQLite takes for a new database. The folder must already exist, as QFile does not make it.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QFile::WriteOnly);
    file.write(bytes);
}

class StartUpTest : public WindowTest {
protected:
    // Removes the folder of the settings file, so that settings stored by one test do not reach
    // the next.
    ~StartUpTest() override { QDir(QFileInfo(Settings::path()).path()).removeRecursively(); }

    bool starts() {
        finance application;
        const bool started = application.open() && is_open("w_login");
        discard_all_windows();
        if (!started) {
            // A refused start must have given a message, as at(0) throws without one. The exchange
            // empties the list for the next start.
            EXPECT_EQ(std::exchange(desk.messages, {}).at(0).title, "不能连接数据库");
        }
        return started;
    }
    void change_books(const char* sql) {
        SQLCA.connect(settings.books_file);
        SQLCA.execute(sql);
        SQLCA.disconnect();
    }

    Settings settings = Settings::load();
};

TEST_F(StartUpTest, OnlyTheFirstStartMakesBooks) {
    const auto owner_alone = [](const QString& path) {
        return !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    };
    ASSERT_TRUE(starts());
    EXPECT_TRUE(owner_alone(settings.books_file) && owner_alone(Settings::path()));

    change_books("PRAGMA user_version = 2");
    EXPECT_FALSE(starts());
    EXPECT_EQ(contents(settings.backup_file), contents(settings.books_file));  // there was no backup yet
    EXPECT_TRUE(owner_alone(settings.backup_file));
    write(settings.books_file, "");
    change_books("CREATE TABLE foreign_data (x)");
    EXPECT_FALSE(starts());
    // Once books have been made, a start that finds them gone must fail and not put empty ones in
    // their place.
    QFile::remove(settings.books_file);
    EXPECT_FALSE(starts());
    EXPECT_FALSE(QFile::exists(settings.books_file));
}

TEST_F(StartUpTest, BooksMadeWithADatabasePasswordNeedIt) {
    QDir().mkpath(QFileInfo(Settings::path()).path());
    write(Settings::path(), "[database]\npassword=se,cret\n");
    ASSERT_TRUE(starts());
    EXPECT_TRUE(starts());
    EXPECT_FALSE(contents(settings.books_file).contains("cret"));
    // The fixture loaded these settings before the password was written to the file, so storing
    // them drops it and the books no longer open.
    settings.store();
    EXPECT_FALSE(starts());
}

TEST_F(StartUpTest, DamagedBooksAreKeptBesideTheBackupWhichRestoresThem) {
    ASSERT_TRUE(starts());
    books::open_books(SQLCA, settings.books_file);
    add_worked_example();
    desk.answers = {Answer::Yes};
    offer_backup();
    EXPECT_TRUE(desk.messages.back().detail.contains(settings.backup_file));
    said();
    // SQLite numbers pages from 1, so root page 5 would give 4 here and start at byte 4 * 4096 =
    // 16384.
    const qint64 index_page =
        SQLCA.count("SELECT rootpage - 1 FROM sqlite_schema WHERE name = 'goods_by_name'");
    SQLCA.disconnect();

    // One page of an index, which no first look at the tables would meet.
    const QByteArray damaged =
        contents(settings.books_file).replace(index_page * 4096, 16, QByteArray(16, 0));
    write(settings.books_file, damaged);
    EXPECT_FALSE(starts());
    // The refused start sets the damaged books aside under a name with the time, so the good
    // backup is still there to restore.
    EXPECT_EQ(contents(QFileInfo(settings.backup_file).dir().filePath("ledgerbox-20240315-120000.db")),
              damaged);

    // As the user guide says: move the damaged file away and copy the backup to its place.
    QFile::rename(settings.books_file, settings.books_file + ".old");
    // QFile::copy does not overwrite, so the rename above has to come first.
    QFile::copy(settings.backup_file, settings.books_file);
    EXPECT_TRUE(starts());
    books::open_books(SQLCA, settings.books_file);
    EXPECT_EQ(stored("SELECT count(*) FROM document"), lines("12"));
}

TEST_F(StartUpTest, BooksThatAnotherProgramHoldsAreNotCopied) {
    ASSERT_TRUE(starts());
    const QDir backup_folder = QFileInfo(settings.backup_file).dir();
    const auto starts_while_held = [&] {
        // Declared before the application and so destroyed after it: the lock is held for the
        // whole attempt.
        Transaction other;
        other.connect(settings.books_file);
        other.execute_script("BEGIN EXCLUSIVE; INSERT INTO party (khmc) VALUES ('另一个程序')");
        finance application;
        EXPECT_FALSE(application.open());
        EXPECT_TRUE(std::exchange(desk.messages, {}).at(0).text.contains("账套正被另一个程序使用"));
    };
    starts_while_held();
    // A locked file is not a damaged one, so the refused start copies nothing.
    EXPECT_EQ(backup_folder.entryList(QDir::Files), lines());  // there was no backup yet

    books::open_books(SQLCA, settings.books_file);
    back_up(SQLCA, settings.backup_file);
    SQLCA.disconnect();
    const QByteArray backup = contents(settings.backup_file);
    starts_while_held();
    EXPECT_EQ(backup_folder.entryList(QDir::Files), lines("ledgerbox.db"));
    EXPECT_EQ(contents(settings.backup_file), backup);
}

TEST_F(StartUpTest, ABackupThatCannotBeWrittenSaysSo) {
    // The path leads through a file as if it were a folder, so the backup cannot be created there.
    settings.backup_file = file("books.db/below a file/backup.db");
    settings.store();
    desk.answers = {Answer::Yes};
    offer_backup();
    EXPECT_EQ(said().last(), "备份失败!");
}

}  // namespace
}  // namespace ledgerbox
