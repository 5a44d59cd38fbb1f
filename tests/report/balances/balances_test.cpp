/*
 * Drives the receivable and payable balance windows through their buttons and compares dw_1 with
 * balances known from the worked example, which the fixture's constructor loads. Opening a window
 * asks whether to offset the other side, and desk.answers has to hold the reply beforehand. said()
 * hands over the messages so far and empties the record, so a call to it also clears the way for a
 * later check.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class BalancesTest : public WindowTest {
protected:
    BalancesTest() { add_worked_example(); }
    static QStringList shown(const QString& window) {
        return rows(list(window + ".dw_1"), {"khmc", "ready_money"});
    }
    static bool shows_text(const QString& window, const QString& text) {
        return list(window + ".dw_1").findChild<QLabel*>()->text().contains(text);
    }
};

TEST_F(BalancesTest, BothSidesOpenOnAllTimeAndOffsetOnlyWhenAsked) {
    open("w_report_debt_group");
    EXPECT_EQ(shown("w_report_debt_group"), lines("丙|21", "甲|100"));
    desk.answers = {Answer::Yes};
    open("w_report_cred_group");
    // Offsetting takes payables from receivables: 甲 has 224 - 100 = 124, and 丙, to whom 21 is
    // owed, appears as -21.
    EXPECT_EQ(shown("w_report_cred_group"), lines("丙|-21", "甲|124", "乙|-50"));
    EXPECT_EQ(said(), lines("是否与应收款账目相冲抵?", "是否与应付款账目相冲抵?"));

    EXPECT_TRUE(shows_text("w_report_cred_group", "全部日期的累计余额　　已与应付款冲抵"));

    click("w_report_cred_group.cb_1");
    // cb_1 reorders the rows from the largest balance down; before it they stood in pinyin order.
    EXPECT_EQ(shown("w_report_cred_group"), lines("甲|124", "丙|-21", "乙|-50"));
}

TEST_F(BalancesTest, AQueryCountsItsPeriodAndOperator) {
    open("w_report_debt_group");
    set_period("w_report_debt_group", {2024, 2, 1}, {2024, 2, 29});
    click("w_report_debt_group.cb_3");
    EXPECT_EQ(shown("w_report_debt_group"), lines("丙|3"));
    EXPECT_TRUE(shows_text("w_report_debt_group", "2024-02-01 至 2024-02-29"));
    click("w_report_debt_group.cb_2");
    EXPECT_EQ(printed().count("2024-02-01 至 2024-02-29"), 1);

    fill_in("w_report_debt_group.ddlb_1", "O'Other");
    click("w_report_debt_group.cb_3");
    EXPECT_EQ(shown("w_report_debt_group"), lines());
}

TEST_F(BalancesTest, AFoundPartyOpensInTheLedgerOfItsSide) {
    for (const QString ledger : {"w_report_cred", "w_report_debt"}) {
        open(ledger + "_group");
        double_click_cell(ledger + "_group.dw_1", 0);
        // Row 0 holds no party, so a double click there must open nothing.
        EXPECT_FALSE(is_open(ledger));
        click(ledger + "_group.cb_4");
        fill_in("w_query_khmc.sle_1", "甲\n");
        press(Qt::Key_Return);
        EXPECT_EQ(window(ledger).parameter(), "甲");
        click(ledger + ".cb_5");
        click(ledger + "_group.cb_5");
    }
    EXPECT_TRUE(open_windows().empty());
}

TEST_F(BalancesTest, AFailedQueryLeavesNoFiguresStanding) {
    open("w_report_cred_group");
    said();
    // Without the view the query fails, and the rows already listed must go, or old figures would
    // pass for the answer.
    SQLCA.execute("DROP VIEW posting");
    click("w_report_cred_group.cb_3");
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages.front().detail, "no such table: posting");
    EXPECT_EQ(said(), lines("数据库出错，操作未完成。"));
    EXPECT_EQ(shown("w_report_cred_group"), lines());
}

}  // namespace
}  // namespace ledgerbox
