#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <random>

#include "books/books_file.h"
#include "platform/database/database_file.h"
#include "robustness/file_size_limit.h"
#include "robustness/random_work.h"
#include "support/books/books_test.h"

namespace ledgerbox {
namespace {

class KillTest : public BooksTest {
protected:
    KillTest() {
        add_worked_example();
        back_up(SQLCA, backup_file);
        SQLCA.disconnect();  // a connection must not cross a fork
    }

    // A process that works on the books, and never returns into the tests.
    pid_t start_child(const std::function<void()>& work) const {
        const pid_t child = fork();
        if (child < 0) throw Failure("cannot fork");
        if (child > 0) return child;
        try {
            books::open_books(SQLCA, books_file);
            work();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
        }
        _exit(1);
    }

    static bool was_killed(pid_t child) {
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    static QStringList contents_of(const QString& path) {
        Transaction db;
        books::open_books(db, path);
        return whole_contents(db);
    }

    static bool is_backup(unsigned step) { return step % 5 == 0; }

    // Lets one step pass, and kills after `percent` of its time again, so that a slow disk is covered as
    // evenly as a fast one. Gives the first step that the child had not acknowledged when it died.
    unsigned work_until_killed(unsigned first_step, unsigned percent) const {
        int acknowledgements[2];
        if (pipe(acknowledgements) != 0) throw Failure("cannot make a pipe");
        const pid_t child = start_child([&] {
            for (unsigned step = first_step; step < first_step + 20; ++step) {
                is_backup(step) ? back_up(SQLCA, backup_file) : do_random_work(SQLCA, step);
                if (write(acknowledgements[1], "+", 1) != 1) return;
            }
            sleep(300);
        });
        close(acknowledgements[1]);
        QElapsedTimer timer;
        timer.start();
        char mark;
        unsigned step = first_step + unsigned(read(acknowledgements[0], &mark, 1));
        usleep(timer.nsecsElapsed() / 1000 * percent / 100);
        kill(child, SIGKILL);
        EXPECT_TRUE(was_killed(child));
        while (read(acknowledgements[0], &mark, 1) == 1) ++step;
        close(acknowledgements[0]);
        return step;
    }

    // Leaves the books half written, beside the journal that can undo it: the write that would
    // lengthen the file comes last in a commit.
    void die_while_committing() const {
        ASSERT_TRUE(was_killed(start_child([this] {
            const FileSizeLimit limit(QFileInfo(books_file).size(), [](int) { raise(SIGKILL); });
            books::save(SQLCA, {.types = books::sale,
                                .rq = Moment({2024, 3, 15}),
                                .demo = QString(20'000, u'长'),
                                .lines = {{.spmc = "茶杯", .quantity = 1}}});
        })));
        ASSERT_TRUE(QFile::exists(journal_file));
    }

    void restore_backup() const {
        QFile::remove(books_file);
        QFile::copy(backup_file, books_file);
    }

    const QString books_file = file("books.db");
    const QString journal_file = books_file + "-journal";
    const QString backup_file = file("backup.db");
};

// A twin of the books is given the same work in peace. Wherever the kill falls, the books and the backup
// must be as the twin was either before or after the step under way.
TEST_F(KillTest, WhatWasAcknowledgedIsThereAndNothingIsHalfDone) {
    QFile::copy(books_file, file("twin.db"));
    Transaction twin;
    twin.connect(file("twin.db"));
    twin.execute("PRAGMA synchronous = OFF");
    QStringList backed_up = whole_contents(twin);
    const auto follow = [&](unsigned step) {
        is_backup(step) ? void(backed_up = whole_contents(twin)) : do_random_work(twin, step);
    };

    std::mt19937 dice;
    int in_a_write = 0, in_a_backup = 0;
    for (unsigned round = 0, step = 1; round < 40; ++round) {
        const unsigned interrupted = work_until_killed(step, dice() % 150);
        in_a_write += !is_backup(interrupted) && QFile::exists(journal_file);
        in_a_backup += is_backup(interrupted) && QFile::exists(backup_file + ".part");
        while (step < interrupted) follow(step++);

        const QStringList found = contents_of(books_file), found_in_backup = contents_of(backup_file);
        if (found != whole_contents(twin) || found_in_backup != backed_up) follow(step++);
        ASSERT_EQ(found, whole_contents(twin)) << "killed in step " << interrupted;
        ASSERT_EQ(found_in_backup, backed_up) << "killed in step " << interrupted;
    }
    RecordProperty("kills_in_a_write", in_a_write);
    RecordProperty("kills_in_a_backup", in_a_backup);
}

TEST_F(KillTest, AJournalLeftByTheOldBooksDoesNotSpoilARestoredBackup) {
    books::open_books(SQLCA, books_file);
    for (unsigned step = 0; step < 5; ++step) do_random_work(SQLCA, step);
    SQLCA.disconnect();
    die_while_committing();
    restore_backup();
    EXPECT_EQ(contents_of(books_file), contents_of(backup_file));
    EXPECT_FALSE(QFile::exists(journal_file));
}

TEST_F(KillTest, ARestoredBackupStillRecoversByItsOwnJournal) {
    restore_backup();
    die_while_committing();
    EXPECT_EQ(contents_of(books_file), contents_of(backup_file));

    // A long unit of work writes some pages early, while the file still looks untouched.
    ASSERT_TRUE(was_killed(start_child([] {
        SQLCA.execute("PRAGMA cache_size = 1");
        const UnitOfWork unit(SQLCA);
        for (unsigned step = 0; step < 5; ++step) do_random_work(SQLCA, step);
        raise(SIGKILL);
    })));
    EXPECT_EQ(contents_of(books_file), contents_of(backup_file));
}

}  // namespace
}  // namespace ledgerbox
