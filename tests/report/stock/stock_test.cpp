/*
 * Checks the stock windows: what is in stock and its value, how well goods sell, gross profit,
 * movement, and the records behind a row. Tests post documents dated back from today on top of the
 * worked example, query a window, and compare its list with figures that can be worked out by
 * hand. Double clicks lead from a summary to the records, whose own totals have to agree with the
 * row they came from. The database, gstr_user, gstr_find and the scripted desk are shared by the
 * windows, so a change to one of them lasts for the later steps of a test.
 */
#include <QRegularExpression>

#include "platform/value/clock.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

const QString overview = "w_stock_sales_group", warehouse = "w_stock_sales_query_mdmc",
              named = "w_stock_sales_query_spmc", records = "w_stock_sales_spmc",
              profit = "w_stock_sales_query_gro", movement = "w_stock_sales_query",
              trade = "w_stock_sales_spmc_mdmc";
const QString zero_stock_question = "是否隐藏库存数量为零的商品？";

class StockTest : public WindowTest {
protected:
    StockTest() { add_worked_example(); }

    // Dates the document to the last second of its day. A negative days_ago lies in the future, as
    // the -1 used for one sale below.
    static void post(const QString& types, int days_ago, std::vector<books::Line> goods,
                     const QString& party = "丙") {
        books::save(SQLCA, {.types = types,
                            .rq = Moment(today().addDays(-days_ago), {23, 59, 59}),
                            .khmc = party,
                            .lines = std::move(goods)});
    }

    // Opens the window if need be and presses its query button, for this year if it has a period.
    static void query(const QString& window, const QString& mode = {}) {
        // Setting the period on every call undoes a narrower one, so tests of other periods click
        // the query button themselves. An empty mode keeps the one chosen before.
        if (open(window).control<QWidget>("uo_1")) set_period(window, {2024, 1, 1}, {2024, 12, 31});
        if (!mode.isEmpty()) choose(window + ".ddlb_1", mode);
        click(window + (window == overview                       ? ".cb_1"
                        : window == profit || window == movement ? ".cb_6"
                                                                 : ".cb_5"));
    }

    static QStringList shown(const QString& path, const QString& columns) {
        EXPECT_TRUE(list(path).isVisible()) << qPrintable(path);
        return rows(list(path), columns.split(u' '));
    }

    static void drill_down(const QString& path, const QString& formula) {
        double_click_cell(path, list(path).find_row(formula));
    }
};

TEST_F(StockTest, TheOverviewShowsTheWorkedExampleInBothModes) {
    query(overview);
    // The 11 cups are valued at the newest receipts: 10 at 3 and 1 at 4 make 34. Stock below zero
    // is worth 0, not a negative amount.
    EXPECT_EQ(shown(overview + ".dw_1", "spmc sl je flag1 flag2"),
              lines("茶杯|11|34|滞销|库存不足", "毛巾|-1|0|负库存|库存不足", "雨伞|5|100|积压|"));
    EXPECT_EQ(list(overview + ".dw_1").total("compute_3").text(), "134");
    EXPECT_EQ(said(), lines(zero_stock_question));
    // Puts the smallest stock first: -1, 5, 11.
    click(overview + ".cb_2");
    EXPECT_EQ(shown(overview + ".dw_1", "spmc"), lines("毛巾", "雨伞", "茶杯"));

    query(overview, "按商品明细查询");
    EXPECT_FALSE(list(overview + ".dw_1").isVisible());
    EXPECT_EQ(shown(overview + ".dw_2", "spmc spbh spys mdmc sl spjj je flag1"),
              lines("茶杯|001|白|仓库|11|4|34|滞销", "毛巾|003|--|门市|-1|0.333|0|负库存",
                    "雨伞|002|--|仓库|5|20|100|积压"));

    click(overview + ".cb_7");
    click(overview + ".cb_8");
    EXPECT_TRUE(is_open(movement) && is_open(warehouse));
}

TEST_F(StockTest, StatusFollowsTheLatestSaleOrElseTheLatestReceipt) {
    // Both sides of each limit: a latest sale up to 30 days old is 正常, 31 to 60 days 滞销, and from
    // 61 days 积压. The name carries the days plus 100, so A99 is the sale dated tomorrow.
    for (const int days : {-1, 30, 31, 60, 61}) {
        const QString spmc = QString("A%1").arg(days + 100);
        post(books::purchase, 0, {{.spmc = spmc, .quantity = 2}});
        // An older sale that must not count once there is a later one.
        post(books::sale, 200, {{.spmc = spmc, .quantity = 0.5_d}});
        post(books::sale, days, {{.spmc = spmc, .quantity = 0.5_d}});
    }
    // Never sold, so the later of its two receipts decides: 40 days, not 90, gives 滞销.
    post(books::opening_stock, 90, {{.spmc = "Anew", .quantity = 1}});
    post(books::purchase, 40, {{.spmc = "Anew", .quantity = 1}});
    // A return from a customer is neither a sale nor a receipt, so these goods stay 正常 however old
    // it is.
    post(books::customer_return, 90, {{.spmc = "Areturned", .quantity = 1, .price = 9, .unit_cost = 5}});
    // Status is kept per warehouse: the sale of A130 from 仓库 30 days ago does not help the stock
    // in 门市.
    post(books::purchase, 90, {{.spmc = "A130", .mdmc = "门市", .quantity = 1}});

    open(named);
    type("A\n");
    EXPECT_EQ(shown(named + ".dw_1", "spmc mdmc je flag1"),
              lines("A130|仓库|0|正常", "A130|门市|0|积压", "A131|仓库|0|滞销", "A160|仓库|0|滞销",
                    "A161|仓库|0|积压", "A99|仓库|0|正常", "Anew|仓库|0|滞销", "Areturned|仓库|0|正常"));
}

TEST_F(StockTest, StockIsValuedAtItsOwnNewestReceiptsUnlessItsKeyHasAGap) {
    const auto pen = [](const char* colour, const char* mdmc, int quantity, int price) {
        return books::Line{.spmc = "笔", .spys = colour, .mdmc = mdmc, .quantity = quantity, .price = price};
    };
    // Red pens in 仓库 come to 6 + 5 + 2 + 4 - 7 = 10. The newest receipts cover them in turn: 2 at
    // 1, 4 at 2, then 4 of the 5 at 3, which makes 2 + 8 + 12 = 22. The oldest receipt, at 4, is
    // not reached.
    post(books::purchase, 9, {pen("红", "仓库", 6, 4)});
    post(books::opening_stock, 8, {pen("红", "仓库", 5, 3)});
    post(books::purchase, 7, {pen("红", "仓库", 2, 1), pen("红", "仓库", 4, 2), pen("蓝", "仓库", 1, 50)});
    post(books::purchase, 6, {pen("红", "门市", 4, 5), pen("红", "后院", 1, 70)});
    post(books::sale, 5, {pen("红", "仓库", 7, 9)});
    // The return raises the stock in 门市 to 10, but it is no receipt. Only the 4 bought at 5 have a
    // value, so the row is worth 20.
    post(books::customer_return, 4, {pen("红", "门市", 6, 9)});
    const auto values = [](const QString& path) {
        list(path).filter("spmc = '笔'");
        list(path).sort("mdmc A, spys A");
        return shown(path, "mdmc spys sl je");
    };
    query(overview, "按商品明细查询");
    EXPECT_EQ(values(overview + ".dw_2"),
              lines("仓库|红|10|22", "仓库|蓝|1|50", "后院|红|1|70", "门市|红|10|20"));
    drill_down(overview + ".dw_2", "sl = 10");
    EXPECT_EQ(list(records + ".dw_3").text("t_4"), "22.00");

    // A receipt that lost its price still takes its share of the stock, at nothing.
    SQLCA.execute("UPDATE document_line SET price = NULL WHERE line_types = '期初库存' AND spmc = '笔'");
    query(overview, "按商品明细查询");
    // The 4 pens that fall to the opening stock now add nothing to 2 + 8. Passing over that
    // receipt would take 4 from the oldest one and give 26.
    EXPECT_EQ(values(overview + ".dw_2").first(), "仓库|红|10|10");
    drill_down(overview + ".dw_2", "sl = 10 and mdmc = '仓库'");
    EXPECT_EQ(list(records + ".dw_3").text("t_4"), "10.00");
    // Prices are stored in ten-thousandths, so this is 3 again.
    SQLCA.execute("UPDATE document_line SET price = 30000 WHERE line_types = '期初库存' AND spmc = '笔'");

    // Only the overview counts the warehouse as part of the key.
    SQLCA.execute("UPDATE document_line SET spys = '' WHERE spys = '蓝'");
    SQLCA.execute("UPDATE document_line SET mdmc = '' WHERE mdmc = '门市'");
    query(overview);
    // A row with a gap in its key is valued at the receipts of all goods of its name, the last
    // line of a document first. The 10 without a warehouse take 1 at 70, 4 at 5, 1 at 50 and 4 at
    // 2, which makes 148; the one without a colour takes the 70.
    EXPECT_EQ(values(overview + ".dw_2"), lines("|红|10|148", "仓库||1|70", "仓库|红|10|22", "后院|红|1|70"));
    query(named);
    // Here a missing warehouse is no gap, so the first row keeps to its own receipts, 4 at 5. The
    // missing colour still is one.
    EXPECT_EQ(values(named + ".dw_1"), lines("|红|10|20", "仓库||1|70", "仓库|红|10|22", "后院|红|1|70"));
}

TEST_F(StockTest, ZeroStockIsHiddenOnlyUntilTheNextQuery) {
    // Sells the last five umbrellas, so that there is a row at exactly zero.
    post(books::sale, 0, {{.spmc = "雨伞", .spbh = "002", .quantity = 5}});
    desk.answers = {Answer::Yes};
    query(warehouse, "仓库");
    EXPECT_EQ(shown(warehouse + ".dw_1", "spmc sl je flag1"), lines("茶杯|11|34|滞销"));
    click(warehouse + ".cb_1");
    query(warehouse);
    // No Yes is left for the second query, so the umbrella is back, with no status at zero stock.
    EXPECT_EQ(shown(warehouse + ".dw_1", "spmc sl je flag1"), lines("茶杯|11|34|滞销", "雨伞|0|0|"));
    EXPECT_EQ(said(), lines(zero_stock_question, zero_stock_question));

    query(overview);
    EXPECT_EQ(shown(overview + ".dw_1", "spmc flag2").last(), "雨伞|库存不足");
}

TEST_F(StockTest, EveryStockListDrillsDownToTheRecordsOfItsRow) {
    // A cup in a second warehouse, to tell the records of all warehouses from those of one.
    post(books::purchase, 0,
         {{.spmc = "茶杯", .spbh = "001", .spys = "白", .mdmc = "门市", .quantity = 1, .price = 7}});
    query(overview);
    EXPECT_TRUE(list(overview + ".dw_1").isAncestorOf(QApplication::focusWidget()));
    // Row 0 is not a data row, so nothing may open.
    double_click_cell(overview + ".dw_1", 0);
    EXPECT_FALSE(is_open(records));
    drill_down(overview + ".dw_1", "spmc = '茶杯'");
    EXPECT_EQ(shown(records + ".dw_1", "types khmc jhsl spjj jhje xssl xsje sl"),
              lines("期初库存||6|4|24|||6", "进货|丙|10|3|30|||10", "销售|甲||||5|50|-5",
                    "销售退货|甲||||-1|-10|1", "库存退货|丙|-1|3|-3|||-1", "进货|丙|1|7|7|||1"));
    // The 34 of 仓库 and the 7 of the cup just bought for 门市.
    EXPECT_EQ(list(records + ".dw_1").text("t_4"), "41.00");
    click(records + ".cb_2");
    EXPECT_EQ(shown(records + ".dw_1", "sl"), lines("-5", "-1", "1", "1", "6", "10"));

    query(warehouse, "门市");
    // The records are now those of one warehouse: 3 in and 4 out leave -1, which is worth nothing.
    drill_down(warehouse + ".dw_1", "spmc = '毛巾'");
    EXPECT_EQ(shown(records + ".dw_3", "bh sl"), lines("J1|3", "X2|-4"));
    EXPECT_EQ(list(records + ".dw_3").text("t_4"), "0.00");

    query(named, "茶杯");
    drill_down(named + ".dw_1", "mdmc = '仓库'");
    // Today's purchase went to 门市, so it is missing here and the printed value is 34 again.
    EXPECT_EQ(shown(records + ".dw_3", "bh"), lines("Q2", "J1", "X1", "T1", "K1"));
    click(records + ".cb_3");
    EXPECT_TRUE(printed().contains(QRegularExpression("库存金额. *34.00"))) << qPrintable(printed());
}

TEST_F(StockTest, GrossProfitIsNetOfReturnsByGoodsAndByCustomer) {
    query(profit);
    // Five cups sold and one returned leave 4, and 50 - 10 = 40. The rate is profit over sales:
    // 26.5 / 40 = 0.6625.
    EXPECT_EQ(shown(profit + ".dw_1", "spmc xssl xsje xscb gro_pro gro_rate"),
              lines("茶杯|4|40|13.5|26.5|0.6625", "毛巾|4|10|1.33|8.67|0.867"));
    // The rate of the totals, (26.5 + 8.67) / (40 + 10), and neither a sum nor an average of the
    // rows.
    EXPECT_EQ(list(profit + ".dw_1").total("gro_rate").text(), "0.7034");
    EXPECT_EQ(said(), lines("是否过滤销售数量为零的商品？"));
    click(profit + ".cb_3");
    EXPECT_EQ(shown(profit + ".dw_1", "spmc"), lines("毛巾", "茶杯"));

    const books::Line umbrella{.spmc = "雨伞", .quantity = 2, .price = 30, .unit_cost = 20};
    post(books::sale, 1, {umbrella}, "甲");
    post(books::sale, 1, {umbrella}, "乙");
    // 乙 returns all that was bought. The row has zero sales, so a Yes to the question hides it;
    // when it is shown, its rate is 0 although there is nothing to divide by.
    post(books::customer_return, 0, {umbrella}, "乙");
    const QString columns = "khmc spmc xssl xsje gro_pro gro_rate";
    desk.answers = {Answer::Yes};
    query(profit, "按客户查询");
    EXPECT_EQ(list(profit + ".dw_2").row_count(), 3);
    click(profit + ".cb_3");
    query(profit);
    EXPECT_EQ(shown(profit + ".dw_2", columns),
              lines("甲|雨伞|2|60|20|0.33333333", "甲|茶杯|4|40|26.5|0.6625", "乙|雨伞|0|0|0|0",
                    "O'Neil|毛巾|4|10|8.67|0.867"));

    // The sale at the stroke of midnight belongs to March.
    for (const auto& [mode, view] : {std::pair("按客户查询", ".dw_2"), {"按销售金额查询", ".dw_1"}}) {
        choose(profit + ".ddlb_1", mode);
        // The return of a cup falls in March, so all 5 count here. query() is avoided because it
        // would set the whole year again.
        set_period(profit, {2024, 2, 10}, {2024, 2, 29});
        click(profit + ".cb_6");
        EXPECT_EQ(shown(profit + view, "spmc xssl gro_pro"), lines("茶杯|5|33.12"));
        set_period(profit, {2024, 3, 2}, {2024, 3, 1});
        click(profit + ".cb_6");
        EXPECT_EQ(shown(profit + view, "spmc"), lines());
    }
}

TEST_F(StockTest, MovementIsNetOfReturnsAndDrillsDownByParty) {
    // The same name under another number has to stay a row of its own.
    post(books::sale, 0, {{.spmc = "毛巾", .spbh = "004", .quantity = 1, .price = 3}});
    query(movement);  // in pinyin order without the sort button
    EXPECT_EQ(shown(movement + ".dw_1", "spmc spbh jhsl jhje xssl xsje sl"),
              lines("茶杯|001|15|51|4|40|11", "毛巾|003|3|1|4|10|-1", "毛巾|004|0|0|1|3|-1",
                    "雨伞|002|5|100|0|0|5"));
    drill_down(movement + ".dw_1", "spbh = '003'");
    EXPECT_EQ(shown(trade + ".dw_1", "khmc jhje xsje"), lines("丙|1|", "O'Neil||10"));
    choose(trade + ".ddlb_1", "乙");
    EXPECT_EQ(shown(trade + ".dw_1", "bh"), lines());
    choose(trade + ".ddlb_1", "O'Neil");
    EXPECT_EQ(shown(trade + ".dw_1", "bh"), lines("X2"));

    // A search key left behind by another window must not replace the goods drilled into: the
    // button only lifts the choice of party and shows both records of the towel again.
    gstr_find = {.search_key = "茶杯"};
    click(trade + ".cb_3");
    EXPECT_EQ(shown(trade + ".dw_1", "bh"), lines("J1", "X2"));
    EXPECT_EQ(control<DropDown>(trade + ".ddlb_1").text(), "");

    // Only returns fall on this day, so the net figures are negative, and goods that did not move
    // are not listed. The drill-down keeps to the same day.
    set_period(movement, {2024, 3, 5}, {2024, 3, 5});
    click(movement + ".cb_6");
    EXPECT_EQ(shown(movement + ".dw_1", "spmc jhsl jhje xssl xsje"), lines("茶杯|-1|-3|-1|-10"));
    drill_down(movement + ".dw_1", "spbh = '001'");
    EXPECT_EQ(shown(trade + ".dw_1", "bh"), lines("T1", "K1"));
}

TEST_F(StockTest, FindSearchesTheListThatIsShown) {
    const struct {
        QString window, mode, button, list;
    } cases[] = {{overview, "", "cb_3", "dw_1"}, {overview, "按商品明细查询", "cb_3", "dw_2"},
                 {named, "", "cb_2", "dw_1"},    {warehouse, "门市", "cb_2", "dw_1"},
                 {profit, "", "cb_1", "dw_1"},   {profit, "按客户查询", "cb_1", "dw_2"},
                 {movement, "", "cb_1", "dw_1"}};
    // Gives 门市 a second row, so that finding the towel there is not a matter of course.
    post(books::purchase, 0, {{.spmc = "茶杯", .mdmc = "门市", .quantity = 1}});
    for (const auto& each : cases) {
        query(each.window, each.mode);
        click(each.window + u'.' + each.button);
        type("巾\n");
        EXPECT_EQ(list(each.window + u'.' + each.list).current().text("spmc"), "毛巾")
            << qPrintable(each.window);
    }
    // The search leaves its row current and the keyboard with the list, so Enter opens the records
    // of the towel.
    type("\n");
    EXPECT_EQ(shown(trade + ".dw_1", "bh"), lines("J1", "X2"));
}

// The one goods here costs 777.
TEST_F(StockTest, NoCostFigureReachesTheScreenOrPaperOfARestrictedOperator) {
    SQLCA.execute_script("DELETE FROM document; UPDATE goods SET spjj = 7770000");
    post(books::purchase, 1, {{.spmc = "茶杯", .quantity = 2, .price = 777}});
    post(books::sale, 1, {{.spmc = "茶杯", .quantity = 1, .price = 1000, .unit_cost = 777}});
    // The unrestricted round comes first and proves that 777 does show up where it is looked for;
    // otherwise its absence in the second round would mean nothing.
    for (const bool restricted : {false, true}) {
        // Windows are opened anew in each round, so that they are built under the right set next.
        discard_all_windows();
        gstr_user.set(Right::hide_cost, restricted);
        // Looks in three places: the printout, the captions of the visible columns and the labels
        // inside the list. The part of the path before the dot is the window whose print button is
        // clicked.
        const auto check = [&](const QString& path, const QString& print_button) {
            SCOPED_TRACE(qPrintable(path));
            click(path.section(u'.', 0, 0) + u'.' + print_button);
            EXPECT_EQ(printed().contains("777"), !restricted);
            for (const int column : list(path).visible_columns())
                EXPECT_FALSE(restricted && list(path).columns()[column].caption.contains(
                                               QRegularExpression("进货价|进货金额|库存金额|成本|毛利")));
            for (const QLabel* label : list(path).findChildren<QLabel*>())
                EXPECT_FALSE(restricted && label->text().contains("777"));
        };
        query(overview);
        check(overview + ".dw_1", "cb_4");
        double_click_cell(overview + ".dw_1", 1);
        check(records + ".dw_1", "cb_3");
        query(overview, "按商品明细查询");
        check(overview + ".dw_2", "cb_4");
        double_click_cell(overview + ".dw_2", 1);
        check(records + ".dw_3", "cb_3");
        query(warehouse, "仓库");
        check(warehouse + ".dw_1", "cb_3");
        query(named);
        check(named + ".dw_1", "cb_3");
        query(profit);
        check(profit + ".dw_1", "cb_2");
        // The button that reorders the profit list is disabled together with the cost figures.
        EXPECT_EQ(control<QPushButton>(profit + ".cb_3").isEnabled(), !restricted);
        query(profit, "按客户查询");
        check(profit + ".dw_2", "cb_2");
        query(movement);
        double_click_cell(movement + ".dw_1", 1);
        check(trade + ".dw_1", "cb_2");
        EXPECT_EQ(list(movement + ".dw_1").is_visible("jhje"), !restricted);
    }
}

}  // namespace
}  // namespace ledgerbox
