/*
 * Runs the wipe behind cb_2 of w_system on filled books and compares schema, row counts, document
 * numbers and messages before and after. The queued answers steer it: the first confirms the wipe,
 * the next ones go to windows that hold unsaved edits, and the last decides whether the basic data
 * goes too. With No there, goods, parties and operators are kept.
 */
#include "books/books_file.h"
#include "books/operators.h"
#include "books/password.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class InitialisationTest : public WindowTest {
protected:
    InitialisationTest() {
        add_worked_example();
        SQLCA.execute("INSERT INTO operator (empid, empname) VALUES ('0001', '小王')");
        books::store_rights(SQLCA, "0001", "小王", {});
        books::store_password(SQLCA, "系统管理员", books::n_cst_password(SQLCA).of_transform_password("abc"));
        // Takes number 0000000001, so a wipe that keeps the numbering gives 0000000002 next and a
        // full one starts again at 0000000001.
        f_income_bh();
    }

    void initialise(std::deque<Answer> answers) {
        desk.answers = std::move(answers);
        open("w_system");
        click("w_system.cb_2");
    }
    static QStringList schema() { return stored("SELECT type, name, sql FROM sqlite_schema ORDER BY name"); }
    static QStringList row_counts() {
        QStringList counts;
        for (const QString& table :
             stored("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))
            counts += stored(QString("SELECT '%1', count(*) FROM %1").arg(table).toStdString());
        return counts;
    }
    static QString sell() {
        return books::save(SQLCA, {.types = "销售", .lines = {{.spmc = "茶杯", .quantity = 2, .price = 3}}});
    }
};

TEST_F(InitialisationTest, NoChangesNothing) {
    const QStringList before = row_counts();
    open("w_commod");
    // With no answer queued, the first question counts as declined, and no second one follows.
    initialise({});
    EXPECT_EQ(said().size(), 1);
    EXPECT_EQ(row_counts(), before);
    EXPECT_TRUE(is_open("w_commod"));
}

TEST_F(InitialisationTest, TheFirstLevelKeepsTheBasicDataAndTheBooksGoOnWorking) {
    const QStringList before = schema();
    const QString last_number = sell();
    initialise({Answer::Yes, Answer::No});
    EXPECT_EQ(said().last(), "请关闭软件重新登录！");
    for (const char* count : {"document|0", "document_line|0", "stock|0", "goods|3", "goods_barcode|3",
                              "party|4", "operator|2", "operator_rights|2"})
        EXPECT_TRUE(row_counts().contains(count)) << count;
    EXPECT_EQ(schema(), before);
    EXPECT_EQ(f_income_bh(), "0000000002");
    EXPECT_GT(sell(), last_number);
    // Quantities too are stored times 10000: the sale of 2 from an empty stock leaves -2.
    EXPECT_EQ(stored("SELECT spmc, sl FROM stock"), lines("茶杯|-20000"));
}

TEST_F(InitialisationTest, TheSecondLevelLeavesFreshBooksAndTheAdministratorsPassword) {
    initialise({Answer::Yes, Answer::Yes});
    click("w_system.cb_1");
    EXPECT_EQ(f_income_bh(), "0000000001");
    // Clearing the user and opening the books again stands for a restart before the login.
    gstr_user = {};
    books::open_books(SQLCA, file("books.db"));
    open("w_login");
    fill_in("w_login.sle_2", "abc\n");
    EXPECT_TRUE(gstr_user.has(Right::operator_setup_right));

    const QStringList left = row_counts();
    books::create_books(file("fresh.db"));
    books::open_books(SQLCA, file("fresh.db"));
    EXPECT_EQ(left, row_counts());
}

TEST_F(InitialisationTest, OtherWindowsCloseFirstAndOneThatStaysStopsIt) {
    open("w_main");
    open("w_gysml_modify");
    open("w_commod");
    click("w_commod.cb_2");
    // The deletion waiting in w_commod cannot be stored, so that window stays and the wipe must
    // not begin: all 12 documents are still there.
    make_fail("DELETE ON goods");
    initialise({Answer::Yes, Answer::Yes});
    EXPECT_EQ(said().last(), "保存失败!");
    EXPECT_TRUE(row_counts().contains("document|12"));

    // Yes to the wipe, No to saving the goods, No to the second level.
    initialise({Answer::Yes, Answer::No, Answer::No});
    EXPECT_TRUE(row_counts().contains("document|0"));
    EXPECT_FALSE(is_open("w_commod") || is_open("w_gysml_modify"));
    EXPECT_TRUE(is_open("w_main") && is_open("w_main_choose"));
}

TEST_F(InitialisationTest, ALevelThatFailsIsUndoneAndNotCalledASuccess) {
    make_fail("DELETE ON party");
    initialise({Answer::Yes, Answer::Yes});
    EXPECT_EQ(said().last(), "保存失败!");
    EXPECT_TRUE(row_counts().contains("goods|3"));

    // This sale gives the first level rows to remove, so an incomplete undo shows in the counts.
    sell();
    const QStringList before = row_counts();
    make_fail("INSERT ON operator_rights");
    initialise({Answer::Yes});
    // After the first question comes the failure alone: neither the question about the second
    // level nor the message to log in again.
    EXPECT_EQ(said().mid(1), lines("保存失败!"));
    EXPECT_EQ(row_counts(), before);
}

}  // namespace
}  // namespace ledgerbox
