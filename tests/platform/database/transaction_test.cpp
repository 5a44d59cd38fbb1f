/*
 * Checks the database connection on a small SQLite file: how values are bound, how nested units of
 * work undo each other, and when a backup may be replaced. The fixture makes a new file for each
 * test, and its UNIQUE name gives a simple way to provoke a failure, by adding a name twice.
 */
#include <QTemporaryDir>

#include "platform/database/database_file.h"
#include "support/printers.h"

namespace ledgerbox {
namespace {

class TransactionTest : public testing::Test {
protected:
    TransactionTest() {
        write_database(path, [](Transaction& draft) {
            draft.execute("CREATE TABLE t (name TEXT UNIQUE, figure INTEGER)");
        });
        db.connect(path);
    }
    void add(const QString& name) { db.execute("INSERT INTO t (name) VALUES (?)", {name}); }
    // In pinyin order 甲 (jia) comes before 乙 (yi); by character code it would be the reverse.
    QStringList names() { return db.texts("SELECT name FROM t ORDER BY name COLLATE pinyin"); }

    // Members are destroyed in reverse order, so db goes before the folder that holds its file.
    QTemporaryDir folder;
    QString path = folder.filePath("账套.db");
    Transaction db;
};

TEST_F(TransactionTest, ValuesAreBoundAsTheBooksKeepThem) {
    // 12.5 is stored as 125000, in ten-thousandths. A null QString becomes an empty text, while an
    // empty Value becomes NULL.
    db.execute("INSERT INTO t VALUES (?, ?), (?, ?)", {"'); DROP TABLE t; --", 12.5_d, QString(), Value()});
    EXPECT_EQ(db.texts("SELECT quote(name) || quote(figure) FROM t"),
              lines("'''); DROP TABLE t; --'125000", "''NULL"));
    EXPECT_EQ(db.value(Type::Text, "SELECT ?", {Moment({2024, 3, 5})}), "2024-03-05 00:00:00");
    EXPECT_EQ(db.texts("SELECT value FROM json_each(?)", {text_array({"a\"b", "甲"})}), lines("a\"b", "甲"));
    EXPECT_TRUE(db.value(Type::Number, "SELECT figure FROM t WHERE 0").is_null());
    EXPECT_THROW(db.execute("SELECT ?, ?", {1}), DatabaseError);
}

TEST_F(TransactionTest, AnInnerUnitFailsAloneAndAnOuterOneTakesAllAlong) {
    QStringList undone;
    {
        UnitOfWork outer(db);
        add("乙");
        {
            UnitOfWork inner(db);
            db.on_rollback([&] { undone += "committed inner"; });
            add("甲");
            inner.commit();
        }
        {
            UnitOfWork inner(db);
            db.on_rollback([&] { undone += "failed inner"; });
            add("丙");
            EXPECT_THROW(add("丙"), DatabaseError);
        }
        EXPECT_EQ(names(), lines("甲", "乙"));
    }
    // outer ended without a commit, which also undoes what the committed inner unit had added. Its
    // rollback handler therefore runs last.
    EXPECT_EQ(names(), lines());
    EXPECT_EQ(undone, lines("failed inner", "committed inner"));
}

TEST_F(TransactionTest, ADamagedCopyNeverReplacesTheBackup) {
    const QString backup = folder.filePath("备份/copy.db");
    add("甲");
    back_up(db, backup);
    EXPECT_FALSE(QFile::permissions(backup) & (QFile::ReadGroup | QFile::ReadOther));
    // The target is the very file that db has open, so this must be refused.
    EXPECT_THROW(back_up(db, path), Failure);

    db.disconnect();
    QFile file(path);
    // The damage starts at byte 4096, which leaves the beginning of the file intact, so connecting
    // still works and the backup itself has to notice.
    ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(4096));
    file.write(QByteArray(64, '\xff'));
    file.close();
    db.connect(path);
    EXPECT_THROW(back_up(db, backup), Failure);

    db.connect(backup);
    EXPECT_EQ(names(), lines("甲"));
    EXPECT_EQ(QDir(folder.filePath("备份")).entryList(QDir::Files), lines("copy.db"));
}

}  // namespace
}  // namespace ledgerbox
