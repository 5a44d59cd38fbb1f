/*
 * Exercises an in-memory list on four rows from a temporary SQLite table: formulas, sorting,
 * filtering, saving and size. Tests change the list and compare what each_row shows of its visible
 * rows with what stored reads from the table. Rows count from 1, and je is stored in
 * ten-thousandths, so 25000 reads as 2.5.
 */
#include "platform/list/data_store.h"

#include <QTemporaryDir>

#include "platform/database/database_file.h"
#include "support/printers.h"

namespace ledgerbox {
namespace {

class DataStoreTest : public testing::Test {
protected:
    DataStoreTest() {
        write_database(folder.filePath("t.db"), [](Transaction& draft) {
            draft.execute_script(R"(
                CREATE TABLE t (id INTEGER PRIMARY KEY, khmc TEXT UNIQUE, flag TEXT, je INTEGER, rq TEXT);
                INSERT INTO t VALUES (1, '乙', 'a', 25000, '2024-03-05 09:00:00'), (2, 'O''Neil', 'a', NULL, NULL),
                                     (3, '甲', 'b', -10000, '2024-02-29 23:59:59'), (4, '丙', 'b', 25000, NULL))");
        });
        db.connect(folder.filePath("t.db"));
        list.retrieve(db);
    }

    // A null is written out as "null", so that it cannot be mistaken for an empty text in the
    // joined result.
    QString each_row(const QString& formula) const {
        const Expression expression(formula, list);
        QStringList values;
        for (int row = 1; row <= list.row_count(); ++row)
            values += expression(row).is_null() ? "null" : expression(row).text();
        return values.join(u' ');
    }
    QString stored() { return db.texts("SELECT khmc FROM t ORDER BY id").join(u' '); }

    QTemporaryDir folder;
    Transaction db;
    DataStore list{
        {.query = "SELECT * FROM t",
         .columns = {hidden_column("id", Type::Integer), text_column("khmc", "名称"), hidden_column("flag"),
                     money_column("je", "金额").totalled("compute_2"), moment_column("rq", "日期")},
         .table = "t",
         .groups = {{"flag"}}}};
};

TEST_F(DataStoreTest, Formulas) {
    // je is 2.5, null, -1 and 2.5. The first formula gives 1 + 5 + 1 = 7 for row 1, and in the
    // second row 3 divides by zero, which gives null. Null follows three-valued logic: null or
    // true is 1, but NOT (null AND true) stays null. count skips nulls, so group a gives 2.5 + 3 *
    // 100 = 302.5 and group b 1.5 + 300.
    const std::pair<QString, QString> cases[] = {
        {"1 + je * 2 - -1", "7 null 0 7"},
        {"je / (je + 1)", "0.71428571 null null 0.71428571"},
        {"je > 0 or flag = 'a'", "1 1 0 1"},
        {"NOT (je > 0 AND flag = \"a\")", "0 null 1 1"},
        {"khmc like " + quoted("%'n_il") + " or khmc not like '_'", "0 1 0 0"},
        {"if(isnull(rq), '无', string(rq, 'yyyy-mm-dd'))", "2024-03-05 无 2024-02-29 无"},
        {"rq < '2024-03-01'", "0 null 1 null"},
        {"'第' + getrow() + '行'", "第1行 第2行 第3行 第4行"},
        {"cumulativesum(je for all)", "2.5 2.5 1.5 4"},
        {"sum(je for group 1) + count(je) * 100", "302.5 302.5 301.5 301.5"},
        {"compute_2", "4 4 4 4"},
    };
    for (const auto& [formula, values] : cases) EXPECT_EQ(each_row(formula), values) << formula.toStdString();
    // The list has a single group level, so group 2 is an error. The 5000 open brackets must end
    // in a Failure and not exhaust the stack.
    for (const QString& formula :
         lines("", "je >", "'open", "nothing", "if(1, 2)", "1 2", "sum(je for group 2)", QString(5000, u'(')))
        EXPECT_THROW(Expression(formula, list), Failure) << formula.toStdString();
}

TEST_F(DataStoreTest, SortIsStableAndTheFilterOutlastsARetrieve) {
    list.sort("khmc A");
    // 丙 and 乙 both have 2.5 and keep the order of the first sort; the null comes last.
    list.sort("je D");
    EXPECT_EQ(each_row("khmc"), "丙 乙 甲 O'Neil");
    list.filter("je > 0");
    // The changed row no longer meets the filter but stays until the filter is applied again, so
    // the total is -5 + 2.5.
    list.set_item(1, "je", -5);
    EXPECT_EQ(list.total("compute_2"), -2.5_d);
    // Reading again drops the edit and the sort order, but not the filter.
    list.retrieve(db);
    EXPECT_EQ(each_row("khmc"), "乙 丙");
    EXPECT_EQ(list.find_row("khmc = '丙'"), 2);
    EXPECT_EQ(list.find_row("khmc = '甲'"), 0);
    EXPECT_THROW(list.retrieve(db, "SELECT nothing", {}), DatabaseError);
    EXPECT_EQ(list.row_count(), 0);
}

TEST_F(DataStoreTest, ASaveStoresFilteredRowsTooOrNothingAtAll) {
    list.delete_row(1);
    list.set_item(1, "khmc", "丁");
    // This row is left untouched, and the saves below do not store it.
    list.insert_row();
    const int added = list.insert_row();
    // 甲 is already taken and khmc is UNIQUE, so the save fails and must also take back the
    // deletion and the new name.
    list.set_item(added, "khmc", "甲");
    EXPECT_THROW(list.save(db), DatabaseError);
    EXPECT_EQ(stored(), "乙 O'Neil 甲 丙");

    list.set_item(added, "khmc", "戊");
    list.filter("flag = 'b'");
    {
        // The unit ends without a commit, so the rows must still count as changed or the next save
        // would skip them.
        const UnitOfWork abandoned(db);
        list.save(db);
    }
    EXPECT_TRUE(list.has_changes());
    list.save(db);
    EXPECT_EQ(stored(), "丁 甲 丙 戊");
    EXPECT_FALSE(list.has_changes());

    list.filter("khmc = '戊'");
    // The row added by the last save must now be updated in place; a second insert would leave
    // both 戊 and 己.
    list.set_item(1, "khmc", "己");
    list.save(db);
    EXPECT_EQ(stored(), "丁 甲 丙 己");
}

TEST_F(DataStoreTest, RowsCountPastSixteenBitsAndItemsKeepEveryDigit) {
    list.fill([](const auto& add) {
        // 70,000 is beyond the 65,535 of sixteen bits. The six decimals show that an item is not
        // rounded to the four that the table keeps.
        for (int row = 1; row <= 70'000; ++row) add({row, {}, {}, 0.000001_d * row});
    });
    EXPECT_EQ(list.find_row("id = 69999"), 69'999);
    EXPECT_EQ(list.item(69'999, "je"), 0.069999_d);
}

}  // namespace
}  // namespace ledgerbox
