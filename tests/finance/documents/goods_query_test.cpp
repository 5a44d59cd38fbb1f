/*
 * Runs the four goods queries, which list single lines of goods with their document and party,
 * against the worked example. query() opens a window, sets the period and returns the list; the
 * tests that need goods or a party fill them in beforehand. They cover what is found, what a
 * restricted operator gets to see, and what the printed page says.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

const QString sales = "w_ware_sales_query", purchases = "w_ware_stock_query",
              customer_returns = "w_ware_sales_reback_h", supplier_returns = "w_ware_stock_reback_h";

class GoodsQueryTest : public WindowTest {
protected:
    GoodsQueryTest() { add_worked_example(); }

    static DataWindow& query(const QString& window, QDate first = {2024, 1, 1}, QDate last = {2024, 12, 31}) {
        // Tests that fill in criteria first rely on open() keeping a window that is already open,
        // with what was typed into it.
        open(window);
        set_period(window, first, last);
        click(window + ".cb_4");
        return list(window + ".dw_1");
    }
};

TEST_F(GoodsQueryTest, EachQueryShowsItsOwnKindOfTheWorkedExample) {
    const QStringList sold = {"bh", "khmc", "spmc", "xssl", "spsj", "xsje"};
    const QStringList bought = {"bh", "khmc", "spmc", "jhsl", "spjj", "jhje"};
    EXPECT_EQ(rows(query(sales), sold), lines("X1|甲|茶杯|5|10|50", "X2|O'Neil|毛巾|4|2.5|10"));
    // J1 comes twice because a row stands for a line of goods and not for a document.
    EXPECT_EQ(rows(query(purchases), bought), lines("J1|丙|茶杯|10|3|30", "J1|丙|毛巾|3|0.333|1"));
    EXPECT_EQ(rows(query(customer_returns), sold), lines("T1|甲|茶杯|-1|10|-10"));
    EXPECT_EQ(rows(query(supplier_returns), bought), lines("K1|丙|茶杯|1|3|3"));
    // The total takes in both sales, 50 of X1 and 10 of X2.
    EXPECT_EQ(query(sales).total("xsje"), Value(60_d));
    EXPECT_EQ(said(), lines());
}

TEST_F(GoodsQueryTest, ThePeriodIsWholeDays) {
    // X1 lies on the first day of this period, and X2 below on a day that is both first and last,
    // so both ends are included.
    EXPECT_EQ(rows(query(sales, {2024, 2, 10}, {2024, 2, 29}), {"bh"}), lines("X1"));
    EXPECT_EQ(rows(query(sales, {2024, 3, 1}, {2024, 3, 1}), {"bh"}), lines("X2"));
    EXPECT_EQ(rows(query(sales, {2024, 3, 1}, {2024, 2, 1}), {"bh"}), lines());
}

TEST_F(GoodsQueryTest, GoodsArePatternsAndPartiesAreLiteralsThatCanBeErased) {
    open(sales);
    EXPECT_EQ(control<DropDown>(sales + ".ddlb_1").count(), 3);
    EXPECT_TRUE(control<DropDown>(sales + ".ddlb_2").hasFocus());
    // Goods match as a pattern anywhere in the name, so 杯 finds 茶杯 and _ stands for one character,
    // while the party has to be the full name. Both conditions must hold: 杯 with O'Neil, who
    // bought towels, finds nothing. The last case empties both fields and gets both sales back,
    // which shows that no old criterion lingers.
    const struct {
        QString goods, party;
        QStringList numbers;
    } cases[] = {
        {"杯", "", {"X1"}}, {"_巾", "", {"X2"}},  {"' OR ''='", "", {}},  {"", "x' or 'a'='a", {}},
        {"", "Neil", {}},   {"杯", "O'Neil", {}}, {"", "O'Neil", {"X2"}}, {"", "", {"X1", "X2"}},
    };
    for (const auto& each : cases) {
        fill_in(sales + ".ddlb_1", each.goods);
        fill_in(sales + ".ddlb_2", each.party);
        EXPECT_EQ(rows(query(sales), {"bh"}), each.numbers) << (each.goods + '|' + each.party).toStdString();
    }
}

TEST_F(GoodsQueryTest, EachOffersItsOwnNamesAndOnlyThePurchaseSideHidesPrices) {
    const struct {
        QString window;
        QStringList parties, figures;
        bool hides;
    } cases[] = {
        {sales, {"O'Neil", "乙", "甲"}, {"spsj", "xsje"}, false},
        {purchases, {"丙"}, {"spjj", "jhje"}, true},
        {customer_returns, {}, {"spsj", "xsje"}, false},
        {supplier_returns, {}, {"spjj", "jhje"}, true},
    };
    for (const bool restricted : {false, true}) {
        gstr_user.set(Right::hide_cost, restricted);
        for (const auto& each : cases) {
            SCOPED_TRACE(each.window.toStdString());
            Window& opened = open(each.window);
            QStringList parties;
            // Null in a window without a second drop-down: the loop then adds no names, and the
            // focus is expected in ddlb_1 instead.
            auto* ddlb_2 = opened.control<DropDown>("ddlb_2");
            for (int item = 0; ddlb_2 && item < ddlb_2->count(); ++item) parties += ddlb_2->itemText(item);
            // Sorted because the order in which the names are offered is not what is tested.
            parties.sort();
            EXPECT_EQ(parties, each.parties);
            EXPECT_TRUE(control<DropDown>(each.window + (ddlb_2 ? ".ddlb_2" : ".ddlb_1")).hasFocus());
            EXPECT_EQ(control<DropDown>(each.window + ".ddlb_1").count(), 3);
            for (const QString& figure : each.figures)
                EXPECT_EQ(query(each.window).is_visible(figure), !(restricted && each.hides))
                    << figure.toStdString();
            // The next pass opens the window afresh under the other setting of hide_cost.
            discard_all_windows();
        }
    }
}

TEST_F(GoodsQueryTest, ThePageIsHeadedByTheCriteriaThatWereQueried) {
    open(purchases);
    fill_in(purchases + ".ddlb_1", "毛");
    choose(purchases + ".ddlb_2", "丙");
    query(purchases);
    // Typed after the query and not queried, so the page must still be headed by 毛. The list holds
    // only towels, so a 茶 on the page could come from nowhere but this field.
    fill_in(purchases + ".ddlb_1", "茶");
    click(purchases + ".cb_2");
    const QString page = printed();
    for (const char* text : {"进货明细表", "2024-01-01 至 2024-12-31", "商品名称含:毛", "供货商:丙", "0.333"})
        EXPECT_TRUE(page.contains(text)) << text << page.toStdString();
    EXPECT_FALSE(page.contains("茶"));
}

TEST_F(GoodsQueryTest, ARestrictedOperatorSeesNoPurchasePricesEvenOnPaper) {
    gstr_user.set(Right::hide_cost, true);
    for (const QString& window : {purchases, supplier_returns}) {
        query(window);
        click(window + ".cb_2");
        const QString page = printed();
        EXPECT_TRUE(page.contains("茶杯"));
        // The cups cost 3.00 in both documents, so this figure or the word for amount would betray
        // a money column that is still printed.
        EXPECT_FALSE(page.contains("3.00") || page.contains("金额")) << page.toStdString();
    }
}

}  // namespace
}  // namespace ledgerbox
