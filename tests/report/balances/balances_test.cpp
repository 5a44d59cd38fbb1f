#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class BalancesTest : public WindowTest {
protected:
    BalancesTest() { add_worked_example(); }
    static QStringList shown(const QString& window) {
        return rows(list(window + ".dw_1"), {"khmc", "ready_money"});
    }
};

TEST_F(BalancesTest, BothSidesOpenOnAllTimeAndOffsetOnlyWhenAsked) {
    open("w_report_debt_group");
    EXPECT_EQ(shown("w_report_debt_group"), lines("丙|21", "甲|100"));
    desk.answers = {Answer::Yes};
    open("w_report_cred_group");
    EXPECT_EQ(shown("w_report_cred_group"), lines("丙|-21", "甲|124", "乙|-50"));
    EXPECT_EQ(said(), lines("是否与应收款账目相冲抵?", "是否与应付款账目相冲抵?"));

    click("w_report_cred_group.cb_1");
    EXPECT_EQ(shown("w_report_cred_group"), lines("甲|124", "丙|-21", "乙|-50"));
}

TEST_F(BalancesTest, AQueryCountsItsPeriodAndOperator) {
    open("w_report_debt_group");
    set_period("w_report_debt_group", {2024, 2, 1}, {2024, 2, 29});
    click("w_report_debt_group.cb_3");
    EXPECT_EQ(shown("w_report_debt_group"), lines("丙|3"));

    fill_in("w_report_debt_group.ddlb_1", "O'Other");
    click("w_report_debt_group.cb_3");
    EXPECT_EQ(shown("w_report_debt_group"), lines());
}

TEST_F(BalancesTest, AFailedQueryLeavesNoFiguresStanding) {
    open("w_report_cred_group");
    said();
    SQLCA.execute("DROP VIEW posting");
    click("w_report_cred_group.cb_3");
    EXPECT_EQ(said(), lines("no such table: posting"));
    EXPECT_EQ(shown("w_report_cred_group"), lines());
}

}  // namespace
}  // namespace ledgerbox
