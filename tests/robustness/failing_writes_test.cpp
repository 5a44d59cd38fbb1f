#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include "books/books_file.h"
#include "platform/database/database_file.h"
#include "robustness/file_size_limit.h"
#include "robustness/random_work.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class FailingWritesTest : public WindowTest {
protected:
    FailingWritesTest() {
        add_worked_example();
        SQLCA.execute("PRAGMA busy_timeout = 10");
    }

    // `under_trouble` causes the trouble, runs what it is given, and puts things right again.
    void expect_survives(const QString& reason, const std::function<void(const Handler&)>& under_trouble) {
        const QStringList before = whole_contents(SQLCA);
        const QString remark(2000, u'长');  // needs more room than the file has to spare
        open("w_ware_sales");
        type("甲\n茶杯\n2\n\n雨伞\n3");
        control<LineEdit>("w_ware_sales.sle_2").setText(remark);

        under_trouble([] { click("w_ware_sales.cb_1"); });
        const std::vector<Message> messages = std::exchange(desk.messages, {});
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE((messages[0].text + messages[0].detail).contains(reason))
            << qPrintable(messages[0].text + messages[0].detail);
        EXPECT_EQ(whole_contents(SQLCA), before);
        EXPECT_FALSE(window("w_ware_sales").windowTitle().contains("已保存"));

        click("w_ware_sales.cb_1");
        EXPECT_EQ(said(), lines());
        const QString bh = control<QLabel>("w_ware_sales.st_2").text();
        EXPECT_EQ(books::load(SQLCA, bh).value().demo, remark);
        EXPECT_EQ(stored("SELECT khmc, spmc, quantity / 1e4 FROM document JOIN document_line USING (bh)"
                         " WHERE rq > '2024-03-15' ORDER BY line"),
                  lines("甲|茶杯|2.0", "甲|雨伞|3.0"));
        EXPECT_EQ(miscounted_rows(SQLCA), lines());
    }

    void expect_survives_other_program(const char* its_statements) {
        expect_survives("正被另一个程序使用", [&](const Handler& save) {
            Transaction other;
            other.connect(SQLCA.path());
            other.execute_script(its_statements);
            save();
        });
    }
};

TEST_F(FailingWritesTest, TheDiskIsFull) {
    expect_survives("磁盘空间不足", [](const Handler& save) {
        SQLCA.execute("PRAGMA max_page_count = 1");
        save();
        SQLCA.execute("PRAGMA max_page_count = 1000000");
    });
}

// The rollback cannot write either, so the file stays half written until the disk works again.
TEST_F(FailingWritesTest, TheDiskFailsInTheMiddleOfTheCommit) {
    expect_survives("读写磁盘时出错", [](const Handler& save) {
        const FileSizeLimit limit(QFileInfo(SQLCA.path()).size() * 2 / 3);
        save();
    });
}

TEST_F(FailingWritesTest, TheFolderIsReadOnly) {
    expect_survives("不可写", [this](const Handler& save) {
        // Permissions do not bind root.
        constexpr uid_t nobody = 65534;
        const uid_t user = geteuid();
        const QFile::Permissions usual = QFile::permissions(file(""));
        QFile::setPermissions(file(""),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        EXPECT_EQ(seteuid(user == 0 ? nobody : user), 0);
        save();
        EXPECT_EQ(seteuid(user), 0);
        prctl(PR_SET_DUMPABLE, 1);  // lost by the change of user, and needed by the leak checker
        QFile::setPermissions(file(""), usual);
    });
}

// The program started while the file could not be written, and the operator is still typing when it can.
TEST_F(FailingWritesTest, TheBooksWereReadOnlyWhenOpened) {
    expect_survives("不可写", [this](const Handler& save) {
        // Permissions do not bind root.
        constexpr uid_t nobody = 65534;
        const uid_t user = geteuid();
        const QString books = SQLCA.path();
        const QFile::Permissions usual = QFile::permissions(books),
                                 usual_folder = QFile::permissions(file(""));
        // Readable by all and writable by none, in a folder open to all: the file alone stands in the way.
        QFile::setPermissions(books, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(file(""), QFile::Permissions(0x7777));
        EXPECT_EQ(seteuid(user == 0 ? nobody : user), 0);
        books::open_books(SQLCA, books);
        save();
        EXPECT_EQ(seteuid(user), 0);
        prctl(PR_SET_DUMPABLE, 1);  // lost by the change of user, and needed by the leak checker
        QFile::setPermissions(books, usual);
        QFile::setPermissions(file(""), usual_folder);
    });
}

TEST_F(FailingWritesTest, AnotherProgramIsReading) {
    expect_survives_other_program("BEGIN; SELECT * FROM document");
}
TEST_F(FailingWritesTest, AnotherProgramIsWriting) { expect_survives_other_program("BEGIN IMMEDIATE"); }
TEST_F(FailingWritesTest, AnotherProgramKeepsEvenReadersOut) {
    expect_survives_other_program("BEGIN EXCLUSIVE");
}

// A second copy of the program, in a process of its own, is in the middle of a save.
TEST_F(FailingWritesTest, AnotherInstanceIsSaving) {
    expect_survives("正被另一个程序使用", [](const Handler& save) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const QString path = SQLCA.path();
        SQLCA.disconnect();  // a connection must not cross a fork
        const pid_t other = fork();
        if (other == 0) {
            Transaction books;
            books.connect(path);
            books.execute("BEGIN IMMEDIATE");
            books.execute("INSERT INTO party (khmc) VALUES ('另一台')");
            if (write(started[1], "+", 1) == 1) pause();
            _exit(1);
        }
        close(started[1]);
        char mark;
        const bool holds_the_books = read(started[0], &mark, 1) == 1;
        close(started[0]);
        books::open_books(SQLCA, path);
        SQLCA.execute("PRAGMA busy_timeout = 10");
        EXPECT_TRUE(holds_the_books);
        save();
        kill(other, SIGKILL);
        waitpid(other, nullptr, 0);
    });
}

TEST_F(FailingWritesTest, ABackupThatDoesNotFitLeavesTheLastOne) {
    const QString backup_file = file("backup.db");
    back_up(SQLCA, backup_file);
    const QStringList backed_up = whole_contents(SQLCA);
    books::remove(SQLCA, "X1");
    {
        const FileSizeLimit limit(QFileInfo(backup_file).size() / 2);
        EXPECT_THROW(back_up(SQLCA, backup_file), Failure);
    }
    SQLCA.connect(backup_file);
    EXPECT_EQ(whole_contents(SQLCA), backed_up);
    EXPECT_FALSE(QFile::exists(backup_file + ".part"));
}

}  // namespace
}  // namespace ledgerbox
