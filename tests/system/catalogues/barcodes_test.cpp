/*
 * Drives two barcode windows by clicks and keys and compares their grids, messages and stored rows
 * with what is expected. w_spmc_modify edits the rows of goods_barcode, while w_sptm_temp collects
 * the barcodes of one item, which it takes from gstr_find when it opens. Edits stay in the grid
 * until a button stores them, so the tests read the table through barcodes() afterwards.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class BarcodesTest : public WindowTest {
protected:
    BarcodesTest() { add_example_catalogues(); }

    static QStringList barcodes() {
        // Prices are stored times 10000 and SQLite divides integers without a fraction, so 200000
        // reads as 20 and a price between 0 and 1 as 0.
        return stored("SELECT idbh, sptm, spmc, spbh, splb, spjj / 10000 FROM goods_barcode ORDER BY id");
    }
    static void open_barcodes_of_the_cup() {
        gstr_find = {.goods_code = "A1", .search_key = "茶杯", .category = "杯具", .purchase_price = 5};
        open("w_sptm_temp", "进货");
    }
    static QString count_line() { return control<QLabel>("w_sptm_temp.st_14").text(); }
};

TEST_F(BarcodesTest, AKnownNameBringsItsAttributesAlsoWhenThePriceIsHidden) {
    gstr_user.set(Right::hide_cost, true);
    open("w_spmc_modify");
    EXPECT_FALSE(list("w_spmc_modify.dw_1").is_visible("spjj"));
    click("w_spmc_modify.cb_2");
    click("w_spmc_modify.cb_1");
    type("雨伞\n777");
    click("w_spmc_modify.cb_1");
    type("O'Neil\n888");
    click("w_spmc_modify.cb_3");
    // The deleted row leaves no gap: 6902 moves from number 2 to 1. O'Neil is not among the
    // example goods, so placeholders and a price of 0 fill its row.
    EXPECT_EQ(barcodes(), lines("1|6902|雨伞|002|日杂|20", "2|6903|毛巾|003|家纺|0", "3|777|雨伞|002|日杂|20",
                                "4|888|O'Neil|--|--|0"));
}

TEST_F(BarcodesTest, PartOfANameOpensThePickerAndTheScanFollowsThePick) {
    open("w_spmc_modify");
    click("w_spmc_modify.cb_1");
    type("伞\n");
    ASSERT_TRUE(is_open("w_ware_stock_spmc_find"));
    type("\n777\t");
    press(Qt::Key_Escape);
    EXPECT_EQ(said(), lines("所做的修改尚未保存，是否放弃并关闭？"));
    click("w_spmc_modify.cb_3");
    EXPECT_EQ(barcodes().last(), "4|777|雨伞|002|日杂|20");
}

TEST_F(BarcodesTest, TheCheckStoresRepeatedBarcodesAndReportsTheFirst) {
    // Repeats are now 6903 in rows 3 and 6 and, after the edit, 6902 in rows 2 and 7. The two NULL
    // barcodes do not count as a repeat.
    SQLCA.execute("INSERT INTO goods_barcode (sptm) VALUES (NULL), (NULL), ('6903'), ('1')");
    open("w_spmc_modify");
    fill_in_cell("w_spmc_modify.dw_1", 7, "sptm", "6902");
    click("w_spmc_modify.cb_5");
    EXPECT_EQ(said(), lines("条形码目录中  6902  存在重复条形码信息，请手工删除。"));
    EXPECT_EQ(list("w_spmc_modify.dw_1").current_row(), 2);
    EXPECT_EQ(barcodes().last(), "7|6902||--|--|0");
}

TEST_F(BarcodesTest, AFailedCheckStoresNothingAndKeepsTheEdits) {
    // Wrong numbers give the save an idbh to update, and that update is what make_fail refuses.
    SQLCA.execute("UPDATE goods_barcode SET idbh = 9");
    const QStringList before = barcodes();
    open("w_spmc_modify");
    fill_in_cell("w_spmc_modify.dw_1", 1, "sptm", "555");
    make_fail("UPDATE OF idbh ON goods_barcode");
    click("w_spmc_modify.cb_5");
    EXPECT_EQ(said(), lines("保存失败!"));
    EXPECT_EQ(barcodes(), before);
    EXPECT_EQ(list("w_spmc_modify.dw_1").row(1).text("sptm"), "555");
    EXPECT_TRUE(list("w_spmc_modify.dw_1").has_changes());
}

TEST_F(BarcodesTest, ScannedBarcodesGetTheRecordAsItWasAtOpening) {
    gstr_user.set(Right::hide_cost, true);
    open_barcodes_of_the_cup();
    EXPECT_FALSE(window("w_sptm_temp").control<QLabel>("st_13"));
    EXPECT_EQ(count_line(), "当前共  1  行条形码");
    // The window is already open, so this new search must not reach the rows that follow.
    gstr_find = {.search_key = "%伞%"};
    type("111\n\n222\n");
    // 6901, 111, an empty row and 222 make four. Empty rows are not stored but keep their numbers,
    // hence 2 and 4 below.
    EXPECT_EQ(count_line(), "当前共  4  行条形码");
    fill_in_cell("w_sptm_temp.dw_1", 1, "sptm", "");
    click("w_sptm_temp.cb_1");
    EXPECT_FALSE(is_open("w_sptm_temp"));
    EXPECT_EQ(barcodes(), lines("2|6902|雨伞|002|日杂|20", "3|6903|毛巾|003|家纺|0", "2|111|茶杯|A1|杯具|5",
                                "4|222|茶杯|A1|杯具|5"));
}

TEST_F(BarcodesTest, AFailedSaveOfOneItemsBarcodesStaysOpen) {
    const QStringList before = barcodes();
    open_barcodes_of_the_cup();
    type("111");
    make_fail("INSERT ON goods_barcode");
    click("w_sptm_temp.cb_1");
    EXPECT_EQ(desk.messages.at(0).title, "错误");
    EXPECT_EQ(said(), lines("保存失败!"));
    EXPECT_EQ(barcodes(), before);
    EXPECT_EQ(rows(list("w_sptm_temp.dw_1"), {"sptm"}), lines("6901", "111"));
}

}  // namespace
}  // namespace ledgerbox
