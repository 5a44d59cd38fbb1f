/*
 * Works through w_commod, the grid that edits the goods table, and checks the stored rows and the
 * messages. Typed figures, deletions and renamed goods stay in the grid until the save in cb_3,
 * the merge in cb_5 or a Yes at closing writes them. A write that fails must leave the table as it
 * was and the edits in the grid. The last test covers search, print and the rights they obey.
 */
#include <gmock/gmock.h>

#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class GoodsCatalogueTest : public WindowTest {
protected:
    GoodsCatalogueTest() { add_example_catalogues(); }
    static QStringList goods() { return stored("SELECT idbh, spmc, spsj1 / 10000 FROM goods ORDER BY id"); }
};

TEST_F(GoodsCatalogueTest, EditsAndDeletionsWaitForTheSaveWhichRenumbers) {
    open("w_commod");
    click("w_commod.cb_2");
    // With row 1 gone, row 2 is 毛巾. Enter moves from spjj to spsj1, which is the price goods()
    // reads, so 7 replaces its 2.
    fill_in_cell("w_commod.dw_1", 2, "spjj", "1\n7");
    EXPECT_EQ(goods(), lines("1|茶杯|10", "2|雨伞|30", "3|毛巾|2"));
    click("w_commod.cb_3");
    EXPECT_EQ(goods(), lines("1|雨伞|30", "2|毛巾|7"));
    click("w_commod.cb_4");
    EXPECT_EQ(said(), lines());
}

TEST_F(GoodsCatalogueTest, ClosingAsksAboutTheCellBeingTyped) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        open("w_commod");
        fill_in_cell("w_commod.dw_1", 1, "spsj1", "11");
        desk.answers = {answer};
        EXPECT_TRUE(window("w_commod").close());
        EXPECT_EQ(said(), lines("您所修改的信息尚未保存数据，是否保存?"));
        EXPECT_EQ(goods()[0], answer == Answer::Yes ? "1|茶杯|11" : "1|茶杯|10");
    }
}

TEST_F(GoodsCatalogueTest, ANegativeFigureIsRefusedWhereTypedAndAStoredOneStays) {
    SQLCA.execute("UPDATE goods SET spsj2 = -10000 WHERE id = 2");  // from older books
    const auto figures = [] { return stored("SELECT spjj, spsj1, spsj2, spsj3, kcslmin FROM goods"); };
    const QStringList before = figures();
    open("w_commod");
    EXPECT_EQ(list("w_commod.dw_1").display_text(2, list("w_commod.dw_1").column_index("spsj2")), "-1.00");
    for (const auto& [column, caption] : {std::pair{"spjj", "进货价"},
                                          {"spsj1", "零售价1"},
                                          {"spsj2", "零售价2"},
                                          {"spsj3", "零售价3"},
                                          {"kcslmin", "库存下限"}}) {
        fill_in_cell("w_commod.dw_1", 1, column, "-5");
        click("w_commod.cb_3");
        EXPECT_EQ(said(), lines(QString("“%1”不能为负数!").arg(caption)));
        EXPECT_EQ(static_cast<QLineEdit*>(QApplication::focusWidget())->text(), "-5");
        EXPECT_EQ(figures(), before);
        // Escape gives up the refused figure, which would otherwise still be in the grid when the
        // next column is tried.
        press(Qt::Key_Escape);
    }
    // Row 2 is saved although its spsj2 is still negative: what counts is the figure typed.
    fill_in_cell("w_commod.dw_1", 2, "spsj1", "31");
    click("w_commod.cb_3");
    EXPECT_EQ(said(), lines());
    EXPECT_EQ(stored("SELECT spsj1, spsj2 FROM goods WHERE id = 2"), lines("310000|-10000"));
}

TEST_F(GoodsCatalogueTest, TheMergeKeepsTheEarliestRecordWholeAndFillsTheGaps) {
    SQLCA.execute_script(R"(
        INSERT INTO goods (spmc, spsj1) VALUES ('茶杯', 990000), (NULL, 0), (NULL, 0);
        INSERT INTO goods (spmc, splb, spbh, spys, cbjflag) VALUES ('O''Neil', '/', '/', '', '先进先出');
        INSERT INTO goods_barcode (sptm, spmc, spbh) VALUES ('7', 'O''Neil', '/'))");
    open("w_commod");
    // This makes 雨伞 a repeat in the grid only; the merge has to see it before it is stored.
    fill_in_cell("w_commod.dw_1", 3, "spmc", "雨伞");
    click("w_commod.cb_5");
    // Seven rows become five: 茶杯 at 99 and the renamed 毛巾 go, while the two records without a name
    // are not taken for repeats of each other.
    EXPECT_EQ(goods(), lines("1|茶杯|10", "2|雨伞|30", "3||0", "4||0", "5|O'Neil|0"));
    // The slash in spbh turns into --, but the slash in splb and the empty spys stay. cbjflag
    // comes out as 加权平均 although 先进先出 was stored.
    EXPECT_EQ(stored("SELECT splb, spbh, spys, ggxh, spdw, spjj, kcslmin, cbjflag FROM goods WHERE idbh = 5"),
              lines("/|--||--|--|0|0|加权平均"));
    EXPECT_EQ(stored("SELECT splb, spbh, spys, spjj FROM goods_barcode WHERE sptm = '7'"),
              lines("--|--|--|0"));
    EXPECT_EQ(list("w_commod.dw_1").row_count(), 5);
    EXPECT_EQ(said(), lines());
}

TEST_F(GoodsCatalogueTest, AFailedMergeOrSaveStoresNothingAndKeepsTheEdits) {
    const QStringList before = goods();
    open("w_commod");
    fill_in_cell("w_commod.dw_1", 3, "spmc", "雨伞");
    make_fail("DELETE ON goods");
    click("w_commod.cb_5");
    EXPECT_EQ(said(), lines("保存失败!"));

    // Deletions are still refused, so the save that the Yes asks for fails as well, and the window
    // stays open with row 1 gone from the grid.
    click_cell("w_commod.dw_1", 1);
    click("w_commod.cb_2");
    desk.answers = {Answer::Yes};
    click("w_commod.cb_4");
    EXPECT_EQ(said().last(), "保存失败!");
    EXPECT_EQ(goods(), before);
    EXPECT_EQ(rows(list("w_commod.dw_1"), {"spmc"}), lines("雨伞", "雨伞"));
}

TEST_F(GoodsCatalogueTest, FindsAndPrintsWithinTheOperatorsRights) {
    gstr_user.set(Right::hide_cost, true);
    open("w_commod");
    click("w_commod.cb_6");
    type("毛\n");
    EXPECT_EQ(list("w_commod.dw_1").current_row(), 3);

    click("w_commod.cb_8");
    EXPECT_THAT(printed().toStdString(), AllOf(testing::HasSubstr("雨伞"), Not(testing::HasSubstr("进货价")),
                                               Not(testing::HasSubstr("0.333"))));
    // The window is still open, so the right has to be looked up at the click; previews stays at
    // 1.
    gstr_user.set(Right::system_maintenance_right, false);
    click("w_commod.cb_8");
    EXPECT_EQ(said(), lines("您没有系统维护权限!"));
    EXPECT_EQ(desk.previews, 1);
}

}  // namespace
}  // namespace ledgerbox
