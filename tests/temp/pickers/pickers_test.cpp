/*
 * Opens the picker windows on behalf of different caller windows and checks what a choice writes
 * back, or that nothing is written where the caller is not served. The search key and the party
 * name travel in the shared gstr_find, so a test sets them before the picker opens; the caller's
 * class name goes along as the argument. Results are read from the dw_1 list of a window as rows
 * joined with bars, or from the database for stored costs. The later tests reach the pickers
 * through the callers' own buttons and also cover barcode scanning and hidden costs.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

constexpr auto party_picker = "w_gysml_find";
constexpr auto goods_picker = "w_ware_stock_spmc_find";

class PickersTest : public WindowTest {
protected:
    PickersTest() { add_worked_example(); }

    // The key must be in gstr_find before open_window, because the first list a picker shows
    // already depends on it.
    static void offer(const QString& picker, const QString& caller, const QString& search_key) {
        gstr_find.search_key = search_key;
        open_window(picker, caller);
        settle();
    }
    static QStringList shown(const QString& window, const QString& columns) {
        return rows(list(window + ".dw_1"), columns.split(u' '));
    }
    // Rows count from 1 and the string list from 0, hence the subtraction. The list must have a
    // current row, since row 0 would index before the start.
    static QString current(const QString& window, const QString& columns) {
        return shown(window, columns)[list(window + ".dw_1").current_row() - 1];
    }
};

TEST_F(PickersTest, ThePartyPickerWritesIntoEachKindOfCaller) {
    for (const QString caller : {"w_ware_stock_reback", "w_finance_outlay", "w_report_cred_temp"}) {
        open(caller);
        offer(party_picker, caller, "%%");
        EXPECT_EQ(shown(party_picker, "khmc").size(), 4);
        // Row 0 is above the first record. A double click there must choose nothing, or the picker
        // would be gone before the next click.
        double_click_cell("w_gysml_find.dw_1", 0);
        click_cell("w_gysml_find.dw_1", list("w_gysml_find.dw_1").find_row("khmc = '乙'"));
        type("\n");
        EXPECT_FALSE(is_open(party_picker));
    }
    // The callers are still open after the loop, so one pass at the end shows that a later choice
    // did not disturb an earlier caller.
    EXPECT_EQ(control<LineEdit>("w_ware_stock_reback.sle_1").text(), "乙");
    EXPECT_EQ(shown("w_finance_outlay", "khmc"), lines("乙"));
    EXPECT_EQ(shown("w_report_cred_temp", "khmc"), lines("甲", "乙"));
}

TEST_F(PickersTest, AKeywordBeginsAPartysNameButMayStandAnywhereInAGoodsName) {
    // The caller's key carries its own percent signs and matches inside the name. A keyword typed
    // into sle_1 must match from the start instead: Nei finds nothing, while O' finds O'Neil and
    // also proves that a quote does not break the filter.
    offer(party_picker, {}, "%Nei%");
    fill_in("w_gysml_find.sle_1", "\n");
    EXPECT_EQ(shown(party_picker, "khmc"), lines("O'Neil"));
    fill_in("w_gysml_find.sle_1", "Nei\n");
    EXPECT_EQ(shown(party_picker, "khmc"), lines());
    fill_in("w_gysml_find.sle_1", "O'\n");
    EXPECT_EQ(shown(party_picker, "khmc"), lines("O'Neil"));
    press(Qt::Key_Escape);

    offer(goods_picker, {}, "%%");
    fill_in("w_ware_stock_spmc_find.sle_1", "伞\n");
    EXPECT_EQ(shown(goods_picker, "spmc"), lines("雨伞"));
}

TEST_F(PickersTest, WithoutACallerThatItServesAPickerStaysOpenAndAPriceChoiceCloses) {
    open("w_report_cred_temp");
    open("w_ware_stock_setvalue");
    // The last field tells whether the picker is still open after the double click. w_ware_sales
    // is not open here, while the other callers are open but not served by the picker paired with
    // them.
    const std::tuple<QString, QString, bool> cases[] = {
        {party_picker, "w_ware_stock_setvalue", true},
        {party_picker, "w_ware_sales", true},
        {goods_picker, "w_report_cred_temp", true},
        {"w_ware_stock_sptm_find", "w_report_cred_temp", true},
        {"w_commod_lsjchoose", "w_ware_stock_setvalue", false},
        {"w_commod_cbjchoose", "w_ware_stock_setvalue", false},
    };
    // The sum of both versions moves if either list is touched, so one comparison after the loop
    // covers all cases.
    const auto changes = [] {
        return list("w_report_cred_temp.dw_1").version() + list("w_ware_stock_setvalue.dw_1").version();
    };
    const auto before = changes();
    for (const auto& [picker, caller, stays] : cases) {
        offer(picker, caller, picker == party_picker ? "甲" : "茶杯");
        double_click_cell(picker + ".dw_1", 1);
        EXPECT_EQ(is_open(picker), stays) << picker.toStdString();
        if (is_open(picker)) press(Qt::Key_Escape);
    }
    EXPECT_EQ(changes(), before);
}

// The amount is quantity times price: 3 x 10 = 30 for a sale, -3 x 10 = -30 for a sales return, 3
// x 4 = 12 for stock. The price depends on the party, 10 for 甲 and 0 for 乙. xscb is a cost per
// unit, so it is not multiplied by 3, but on a return it takes the minus sign.
TEST_F(PickersTest, TheGoodsPickerFillsALineByTheRuleOfItsDocument) {
    const struct {
        QString caller, party, figures, expected;
    } cases[] = {
        {"w_ware_sales", "甲", "xssl spsj xscb xsje", "3|10|3.4091|30"},
        {"w_ware_sales", "乙", "xssl spsj xscb xsje", "3|0|3.4091|0"},
        {"w_ware_sales_reback", "甲", "xssl spsj xscb xsje", "-3|10|-3.375|-30"},
        {"w_ware_sales_reback", "乙", "xssl spsj xscb xsje", "-3|0|0|0"},
        {"w_ware_stock", "丙", "jhsl spjj ysje", "3|4|12"},
        {"w_ware_stock_reback", "丙", "jhsl spjj ysje", "3|4|12"},
    };
    for (const auto& each : cases) {
        open(each.caller);
        gstr_find.party_name = each.party;  // the caller's reading of its party field
        // The first four letters of figures name the quantity column. The quantity is entered
        // before the goods, so the picker has to work out the amount from a figure already in the
        // line.
        fill_in_cell(each.caller + ".dw_1", 1, each.figures.left(4), "3\t");
        offer(goods_picker, each.caller, "%杯%");
        type("\n");
        EXPECT_EQ(current(each.caller, "spbh spmc sptm ggdw spys ggxh " + each.figures),
                  "001|茶杯|6901|个|白|--|" + each.expected);
        // Two cases in a row use the same caller, and the second must begin with a fresh document.
        discard_all_windows();
    }
}

// The choice overwrites the current line. The second caller takes number, name and unit of 雨伞 but
// keeps 6901, which is the barcode of 茶杯.
TEST_F(PickersTest, TheGoodsPickerGivesEachCatalogueItsOwnColumns) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"w_commod", "spbh spmc spdw splb spjj spsj1 spsj3", "002|雨伞|把|日杂|20|30|26"},
        {"w_spmc_modify", "spbh spmc spdw splb spjj sptm", "002|雨伞|把|餐厨|4|6901"},
    };
    for (const auto& [caller, columns, expected] : cases) {
        open(caller);
        list(caller + ".dw_1").set_current_row(1);
        offer(goods_picker, caller, "%伞%");
        type("\n");
        EXPECT_EQ(current(caller, columns), expected);
    }
}

TEST_F(PickersTest, ThePriceChoicesWriteOneFigureOfTheCurrentLine) {
    // An empty price in the catalogue has to arrive as 0, which the spsj3 step below checks.
    SQLCA.execute("UPDATE goods SET spsj3 = NULL");
    open("w_ware_sales_reback_modify", "T1");
    click("w_ware_sales_reback_modify.cb_11");
    EXPECT_EQ(said(), lines("请先把光标移到有商品的一行!"));
    // The cursor starts on a line without goods, which the message above refuses; one step up
    // reaches a line that has them.
    press(Qt::Key_Up);
    // The column under the double click decides the price. The name column is no price, and a
    // click there gives 10.
    for (const auto& [column, price] : {std::pair("spsj2", "9"), {"spsj3", "0"}, {"spmc", "10"}}) {
        click("w_ware_sales_reback_modify.cb_11");
        double_click_cell("w_commod_lsjchoose.dw_1", 1, column);
        EXPECT_EQ(current("w_ware_sales_reback_modify", "spsj"), price);
    }
    click("w_ware_sales_reback_modify.cb_12");
    EXPECT_EQ(shown("w_commod_cbjchoose", "bh spjj"), lines("J1|3", "Q2|4"));
    double_click_cell("w_commod_cbjchoose.dw_1", 2);
    // The chosen cost 4 gets the minus sign of a return, and the sales amount stays at -10 because
    // it depends on the price alone.
    EXPECT_EQ(current("w_ware_sales_reback_modify", "xscb xsje"), "-4|-10");

    open("w_ware_stock_reback_modify", "K1");
    press(Qt::Key_Up);
    click("w_ware_stock_reback_modify.cb_12");
    press(Qt::Key_Down);
    // The first Enter must leave the picker open; only the second one takes the purchase reached
    // with the Down key.
    type("\n");
    EXPECT_TRUE(is_open("w_commod_cbjchoose"));
    type("\n");
    EXPECT_EQ(current("w_ware_stock_reback_modify", "spjj ysje"), "4|4");

    // Without percent signs 茶 has to be the whole name, so 茶杯 does not match. Both windows then
    // report this and do not stay open.
    offer("w_commod_lsjchoose", "w_ware_sales", "茶");
    offer("w_commod_cbjchoose", "w_ware_sales", "茶");
    EXPECT_EQ(said(), lines("商品目录中没有找到符合条件的商品信息！", "没有找到符合条件的进货记录！"));
    EXPECT_FALSE(is_open("w_commod_lsjchoose") || is_open("w_commod_cbjchoose"));
}

TEST_F(PickersTest, TheBarcodePickerChangesOnlyTheBarcodeOfALineThatHasGoods) {
    // A second barcode for the same goods gives the picker a row 2. Choosing it must leave the
    // cost of 3 and the other lines as they were.
    SQLCA.execute("INSERT INTO goods_barcode (sptm, spmc) VALUES ('777', '茶杯')");
    open("w_ware_stock_modify", "J1");
    click_cell("w_ware_stock_modify.dw_1", 1);
    click("w_ware_stock_modify.cb_9");
    double_click_cell("w_ware_stock_sptm_find.dw_1", 2);
    EXPECT_EQ(shown("w_ware_stock_modify", "spmc sptm spjj"), lines("茶杯|777|3", "毛巾||0.333", "||"));
}

TEST_F(PickersTest, EveryScanAppendsOneLineAndAnUnknownBarcodeDoesNotSpoilTheNext) {
    const std::pair<QString, QStringList> cases[] = {
        {"w_ware_sales",
         lines("茶杯|仓库|1|10|10|3.4091", "茶杯|仓库|1|10|10|3.4091", "|||||", "雨伞|仓库|1|30|30|20")},
        {"w_ware_sales_reback", lines("茶杯|仓库|-1|10|-10|-3.375", "茶杯|仓库|-1|10|-10|-3.375", "|||||",
                                      "雨伞|仓库|-1|30|-30|-20")},
    };
    // Prices are stored in ten-thousandths, so the catalogue now says 99. The 10 expected for 茶杯
    // can then only come from what 甲 paid before.
    SQLCA.execute("UPDATE goods SET spsj1 = 990000 WHERE spmc = '茶杯'");
    for (const auto& [caller, expected] : cases) {
        open(caller);
        type("甲\n");
        click(caller + ".cb_10");
        // Scanning 6901 twice gives two lines, not one with quantity 2. The bare Enter brings no
        // message, 123 brings one, and 6902 is still found afterwards.
        type("6901\n6901\n\n123\n6902\n");
        EXPECT_EQ(shown(caller, "spmc mdmc xssl spsj xsje xscb"), expected);
        EXPECT_EQ(said(), lines("没有找到符合条形码的商品信息！"));
        // Goods that 甲 never bought come at the catalogue's price, and back at the average cost.
        EXPECT_EQ(control<QLabel>(caller + ".st_total").text(), "50.00");
        // Closing the scan window takes out the blank line in the middle and leaves one at the end
        // for further typing.
        click("w_sptm_query.cb_1");
        EXPECT_EQ(shown(caller, "spmc"), lines("茶杯", "茶杯", "雨伞", ""));
    }
}

TEST_F(PickersTest, UnderHideCostNothingOnTheSalesSideShowsACost) {
    gstr_user.set(Right::hide_cost, true);
    // Looks at the visible columns only, since a list may still carry a cost column that is not
    // shown.
    const auto shows_cost = [](const QString& window) {
        const DataWindow& dw_1 = list(window + ".dw_1");
        return std::ranges::any_of(dw_1.visible_columns(), [&](int column) {
            return lines("spjj", "xscb").contains(dw_1.columns()[column].name);
        });
    };
    for (const auto& [caller, bh] :
         {std::pair<QString, QString>("w_ware_sales_modify", "X1"), {"w_ware_sales_reback_modify", "T1"}}) {
        EXPECT_FALSE(open(caller, bh).control<QPushButton>("cb_12"));
        EXPECT_FALSE(shows_cost(caller));
        press(Qt::Key_Up);
        for (const QString button : {".cb_8", ".cb_9", ".cb_11"}) {
            click(caller + button);
            // The window opened last is the one the button has just brought up.
            EXPECT_FALSE(shows_cost(open_windows().back()->class_name()));
            press(Qt::Key_Escape);
        }
    }
    // Hiding a cost must not lose it: the saved lines still hold 3.375 and 20 as 33750 and 200000.
    fill_in_cell("w_ware_sales_modify.dw_1", 2, "spmc", "雨伞\n");
    click("w_ware_sales_modify.cb_1");
    EXPECT_EQ(stored("SELECT unit_cost FROM document_line WHERE bh = 'X1' ORDER BY line"),
              lines("33750", "200000"));
}

}  // namespace
}  // namespace ledgerbox
