/*
 * Runs the two reports by day, business and sales, and the windows that list one day's documents
 * or sales. query() opens a report, sets its period and presses cb_6; a double click on a row then
 * leads to that day's detail. Expected figures come from the worked example, and tests that need
 * other cases alter the document table before they query.
 */
#include <QRegularExpression>

#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

const QString business = "w_report_day_query", documents = "w_report_day_query_mx";
const QString sales = "w_ware_sales_date", sales_lines = "w_ware_sales_date_mx";

class DailyTest : public WindowTest {
protected:
    DailyTest() { add_worked_example(); }

    static void query(const QString& report, QDate first = {2024, 1, 1}, QDate last = {2024, 3, 15}) {
        open(report);
        set_period(report, first, last);
        click(report + ".cb_6");
    }
    static QStringList shown(const QString& window, const QString& columns) {
        return rows(list(window + ".dw_1"), columns.split(u' '));
    }
    // Only spaces are stripped, so expected text need not know the padding between columns; line
    // breaks stay.
    QString print_out(const QString& window) {
        click(window + ".cb_2");
        return printed().remove(u' ');
    }
};

TEST_F(DailyTest, TheBusinessReportShowsTheWorkedExample) {
    query(business);
    // je_qc is the same opening cash on each row, while je_cha runs on from day to day: 1000 less
    // 10 is 990, plus 20 is 1010.
    EXPECT_EQ(
        shown(business, "rq djsl je_qc je_cha je_cred je_debt"),
        lines("2024-01-01|3|1000|1000|200|0", "2024-01-20|1|1000|990|0|21", "2024-02-10|1|1000|1010|30|0",
              "2024-02-29|1|1000|1005|0|3", "2024-03-01|2|1000|1015|0|0", "2024-03-05|4|1000|1161|-56|97"));
    // The _ys parts are not yet cash. On 5 March 153 - 3 came in and 10 - 6 went out, so 1015 +
    // 150 - 4 = 1161.
    EXPECT_EQ(shown(business, "je_sumin xsje xsje_ys income income_ys"),
              lines("0|0|0|0|0", "0|0|0|0|0", "50|50|30|0|0", "0|0|0|0|0", "20|10|10|10|0", "153|0|0|153|3"));
    EXPECT_EQ(shown(business, "je_sumout jhje jhje_yf outlay outlay_yf"),
              lines("0|0|0|0|0", "31|31|21|0|0", "0|0|0|0|0", "8|0|0|8|3", "0|0|0|0|0", "10|0|0|10|6"));
    const QString page = print_out(business);
    for (const char* text : {"营业日报表", "2024-01-01至2024-03-15", "1,161.00", "应付增减"})
        EXPECT_TRUE(page.contains(text)) << text;
}

TEST_F(DailyTest, CashIsBroughtForwardAndTheOpeningCashCountsFromItsOwnDay) {
    query(business, {2024, 2, 29}, {2024, 2, 29});
    EXPECT_EQ(shown(business, "rq je_qc je_cha"), lines("2024-02-29|1000|1005"));

    // Q1 holds the opening cash. Once it is moved to 29 February, cash on the 10th is only -10 +
    // 20 = 10, and the 1000 counts from the 29th on.
    SQLCA.execute("UPDATE document SET rq = '2024-02-29 00:00:00' WHERE bh = 'Q1'");
    query(business, {2024, 2, 1}, {2024, 3, 1});
    EXPECT_EQ(shown(business, "rq je_qc je_cha"),
              lines("2024-02-10|0|10", "2024-02-29|1000|1005", "2024-03-01|1000|1015"));

    query(business, {2024, 3, 5}, {2024, 3, 1});
    EXPECT_EQ(shown(business, "rq"), lines());
    EXPECT_EQ(said(), lines());
}

TEST_F(DailyTest, TheSalesReportShowsTheWorkedExampleAndSortsNewestFirst) {
    query(sales);
    // xsje leaves returns out and je_sum takes them off, hence 0 and -10 on 5 March. The profits
    // 33.12 + 8.67 - 6.62 make the 35.17 looked for in print.
    EXPECT_EQ(
        shown(sales, "rq xssl xsje je_sum je_income je_cha"),
        lines("2024-02-10|5|50|50|20|33.12", "2024-03-01|4|10|10|0|8.67", "2024-03-05|-1|0|-10|-4|-6.62"));
    EXPECT_TRUE(print_out(sales).contains("35.17"));
    click(sales + ".cb_3");
    EXPECT_EQ(shown(sales, "rq"), lines("2024-03-05", "2024-03-01", "2024-02-10"));
}

TEST_F(DailyTest, HiddenCostHidesTheProfitButNotTheCash) {
    gstr_user.set(Right::hide_cost, true);
    query(sales);
    EXPECT_FALSE(print_out(sales).contains(QRegularExpression("毛利|33.12|35.17")));
    query(business);
    // je_cha is cash in this report but profit in the sales report, so hiding it by column name
    // alone would be wrong here.
    EXPECT_TRUE(list(business + ".dw_1").is_visible("je_cha"));
}

TEST_F(DailyTest, ADaysDocumentsNarrowToOneLiteralNameAtATime) {
    // X3 falls in the last second of 1 March and belongs to the day; X5 at the following midnight
    // does not.
    SQLCA.execute(
        "INSERT INTO document (bh, types, rq, khmc) VALUES ('X3', '销售', '2024-03-01 23:59:59', ''),"
        " ('X4', '销售', '2024-03-01 12:00:00', '甲'), ('X5', '销售', '2024-03-02 00:00:00', '甲')");
    query(business, {2024, 3, 1});
    double_click_cell(business + ".dw_1", 0);
    EXPECT_FALSE(is_open(documents));
    double_click_cell(business + ".dw_1", 1);
    EXPECT_EQ(shown(documents, "bh"), lines("X2", "S1", "X4", "X3"));
    EXPECT_EQ(control<DropDown>(documents + ".ddlb_1").count(), 4);

    // An empty name is a filter like the others and finds the nameless X3; cb_1 is what brings
    // back all four.
    const std::pair<QString, QStringList> cases[] = {
        {"", {"X3"}}, {"x' or '1'='1", {}}, {"甲", {"X4"}}, {"O'Neil", {"X2", "S1"}}};
    for (const auto& [name, expected] : cases) {
        fill_in(documents + ".ddlb_1", name);
        click(documents + ".cb_3");
        EXPECT_EQ(shown(documents, "bh"), expected);
    }
    EXPECT_TRUE(
        print_out(documents).contains(QRegularExpression("当日单据\\s+2024-03-01\\s+客户名称:O'Neil")));
    click(documents + ".cb_1");
    EXPECT_EQ(list(documents + ".dw_1").row_count(), 4);
}

TEST_F(DailyTest, TheSalesOfADayChangeTogetherWithTheirTitle) {
    const QString columns = "bh khmc spmc xssl spsj xsje";
    query(sales);
    double_click_cell(sales + ".dw_1", 2);
    choose(sales_lines + ".ddlb_1", "O'Neil");
    click(sales_lines + ".cb_1");
    EXPECT_EQ(shown(sales_lines, columns), lines("X2|O'Neil|毛巾|4|2.5|10"));
    choose(sales_lines + ".ddlb_1", "乙");
    click(sales_lines + ".cb_1");
    EXPECT_EQ(shown(sales_lines, columns), lines());
    // Choosing the same day again drops the name filter left in the open window, so X2 is back.
    double_click_cell(sales + ".dw_1", 2);
    EXPECT_EQ(shown(sales_lines, "bh"), lines("X2"));

    double_click_cell(sales + ".dw_1", 3);
    EXPECT_EQ(shown(sales_lines, columns), lines("T1|甲|茶杯|-1|10|-10"));
    const DataWindow& day = list(sales_lines + ".dw_1");
    EXPECT_EQ(day.text("t_2"), "销售日期：2024-03-05");
    EXPECT_EQ(day.text("t_totals"),
              "全天：销售数量 -1，销售金额 0.00，扣除退货后金额 -10.00，实收现金 -4.00");
}

}  // namespace
}  // namespace ledgerbox
