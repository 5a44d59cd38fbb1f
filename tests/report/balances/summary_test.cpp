/*
 * Checks the summary window, which shows numbered figures for this month, last month and all time.
 * figures_on() fixes the clock and opens the window anew, so each call reads the books as seen
 * from that day.
 */
#include <QRegularExpression>

#include "platform/value/clock.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class SummaryTest : public WindowTest {
protected:
    SummaryTest() { add_worked_example(); }
    static QStringList figures_on(QDate day) {
        set_clock([day] { return Moment(day); });
        discard_all_windows();
        open("w_account_sort");
        return rows(list("w_account_sort.dw_1"), {"figure", "this_month", "last_month", "all_time"});
    }
};

TEST_F(SummaryTest, ShowsTheWorkedExample) {
    // Figure 6 totals 1 to 5 and 7, and 14 totals 8 to 13. Closing cash follows from them: 1005 +
    // 156 - 0 = 1161 this month.
    EXPECT_EQ(figures_on({2024, 3, 15}),
              lines("1|-4|20|16", "2|0|0|0", "3|0|0|0", "4|10|0|10", "5|50|0|50", "7|100|0|100",
                    "6|156|20|176", "8|0|0|10", "9|0|5|5", "10|0|0|0", "11|0|0|0", "12|0|0|0", "13|0|0|0",
                    "14|0|5|15", "15|1161|1005|1161", "16|-56|30|174", "17|97|3|121"));
}

TEST_F(SummaryTest, EveryKindThatMovesCashIsInATotal) {
    SQLCA.execute(R"(INSERT INTO document (bh, types, rq, amount, paid)
                     SELECT types, types, '2024-05-31 23:59:59', 10000, 10000 FROM document_kind WHERE cash <> 0)");
    QStringList may;
    for (const QString& figure : figures_on({2024, 5, 1}).first(14)) may += figure.section(u'|', 1, 1);
    // The stored 10000 reads as 1. Figure 1 is 0 because a sale and a refund cancel; each 5 is the
    // total of its group.
    EXPECT_EQ(may.join(u' '), "0 1 1 1 1 1 5 0 1 1 1 1 1 5");
}

TEST_F(SummaryTest, CashStopsAtEachMonthsEndButAlwaysHasTheOpeningCash) {
    // Index 14 is figure 15. The 10 paid in January takes the opening 1000 to 990, while December,
    // before the opening entry's own date, already shows 1000.
    EXPECT_EQ(figures_on({2024, 1, 31})[14], "15|990|1000|1161");
    EXPECT_EQ(figures_on({2023, 11, 1})[14], "15|1000|1000|1161");
}

TEST_F(SummaryTest, PrintsThisMonthAloneOrAllThreeColumns) {
    open("w_account_sort");
    click("w_account_sort.cb_3");
    EXPECT_TRUE(printed().contains(QRegularExpression("期末现金 +1,161.00\n")));
    click("w_account_sort.cb_2");
    EXPECT_TRUE(printed().contains(QRegularExpression("期末现金 +1,161.00 +1,005.00 +1,161.00\n")));
}

}  // namespace
}  // namespace ledgerbox
