/*
 * Drives the cash windows by keystrokes and compares messages, cursor and stored documents. Every
 * test starts from the worked example's 12 documents, so a count of 12 afterwards means that none
 * was added. Some tests change the login to show whose name a replaced document keeps.
 */
#include "entry_test.h"

namespace ledgerbox {
namespace {

class CashWindowTest : public EntryTest {
protected:
    CashWindowTest() { add_worked_example(); }
};

TEST_F(CashWindowTest, BadInputIsNamedAndGetsTheCursor) {
    // The 0.004 in the second case is above zero as typed, yet is refused like zero.
    const struct {
        QString keys, message, cursor;
    } cases[] = {
        {"\t\t5", "“往来单位”不能为空!", "khmc"},
        {"\n甲\n0.004", "“金额”必须大于零!", "amount"},
        {"\n甲\n5\n-1", "“实收金额”不能为负数!", "paid"},
        {"营业费用", "“类别”只能从下拉列表中选择!", "types"},
    };
    for (const auto& each : cases) {
        open("w_finance_income");
        type(each.keys);
        save();
        EXPECT_EQ(said(), lines(each.message));
        EXPECT_EQ(cursor_in("w_finance_income"), each.cursor);
        discard_all_windows();
    }
    EXPECT_EQ(document_count(), 12);
}

TEST_F(CashWindowTest, ModifyingKeepsTheTimeAndAKindWithoutAChargeIsPaidInFull) {
    // The new login must not show in F1: its clerk, its time of day and the 5 paid stay when the
    // rest changes.
    gstr_login = {"0007", "小王"};
    open("w_finance_outlay_modify", "F1");
    fill_in_cell("w_finance_outlay_modify.dw_1", 1, "rq", "2024/2/28\n\nNei\n\n9");
    save();
    EXPECT_EQ(heading_of("F1"), "营业费用|2024-02-28 23:59:59|O'Neil|系统管理员|9.0|5.0");

    // This kind has no separate payment, so Enter passes over it to `demo`, and saving raises the
    // paid amount from 5 to 9.
    fill_in_cell("w_finance_outlay_modify.dw_1", 1, "types", "支付欠款\n\n\n");
    EXPECT_EQ(cursor_in("w_finance_outlay_modify"), "demo");
    type("\n\n\n");
    EXPECT_FALSE(is_open("w_finance_outlay_modify"));
    EXPECT_EQ(heading_of("F1"), "支付欠款|2024-02-28 23:59:59|O'Neil|系统管理员|9.0|9.0");
    EXPECT_EQ(said(), lines());
}

TEST_F(CashWindowTest, TheOpeningCashIsReplaced) {
    open("w_finance_income_setvalue");
    EXPECT_EQ(rows(list("w_finance_income_setvalue.dw_1"), {"bh", "amount"}), lines("Q1|1000"));
    type("0");
    save();
    EXPECT_EQ(heading_of("Q1"), "期初现金|2024-01-01 00:00:00||系统管理员|0.0|0.0");
    EXPECT_EQ(document_count(), 12);
}

TEST_F(CashWindowTest, OpeningBalancesAreReplacedWholeOrNotAtAll) {
    const auto balances = [] {
        return stored("SELECT bh, rq, khmc, empname, amount / 1e4 FROM document WHERE types LIKE '期初应%'");
    };
    gstr_login = {"0007", "小王"};
    open("w_report_cred_temp");
    // The third line has a party but no amount, and it holds back the two good lines too.
    fill_in_cell("w_report_cred_temp.dw_1", 1, "amount", "150\nNei\n\n30\n乙\n");
    save();
    EXPECT_EQ(said(), lines("第 3 行的“期初金额”必须大于零!"));
    EXPECT_EQ(cursor_in("w_report_cred_temp"), "3 amount");
    EXPECT_EQ(balances(), lines("Q3|2024-01-01 00:00:00|甲|系统管理员|200.0"));

    click("w_report_cred_temp.cb_15");
    save();
    // A second save must not add the balances again.
    save();
    EXPECT_EQ(balances().size(), 2);
    EXPECT_EQ(heading_of("Q3"), "期初应收款|2024-01-01 00:00:00|甲|系统管理员|150.0|0.0");

    click_cell("w_report_cred_temp.dw_1", 1);
    click("w_report_cred_temp.cb_15");
    // Answers the question asked on closing. Saving then also removes Q3, whose line is gone.
    desk.answers = {Answer::Yes};
    click("w_report_cred_temp.cb_2");
    EXPECT_EQ(balances(), lines("QC00000001|2024-01-01 00:00:00|O'Neil|小王|30.0"));
}

}  // namespace
}  // namespace ledgerbox
