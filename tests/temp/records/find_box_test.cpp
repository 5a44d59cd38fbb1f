/*
 * Drives the search box w_query_khmc, opened from a list of party balances, and checks on which
 * row the list's cursor ends. The fixture stores one document for each of four names and puts the
 * cursor on Abe, so a search that finds nothing is seen as no movement.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class FindBoxTest : public WindowTest {
protected:
    FindBoxTest() {
        for (const char* name : {"Abe", "O'Neil", "O'Neil & Co", "王记"})
            SQLCA.execute(
                "INSERT INTO document (bh, types, rq, khmc, amount) "
                "VALUES (?1, '期初应收款', '2024-01-01 00:00:00', ?1, 10000)",
                {name});
        open("w_report_cred_group");
        list("w_report_cred_group.dw_1").set_current_row(balances().find_row("khmc = 'Abe'"));
    }
    static DataWindow& balances() { return list("w_report_cred_group.dw_1"); }
};

TEST_F(FindBoxTest, GoesToTheFirstRowThatHoldsTheKeywordOrStays) {
    // Each search starts from where the last one ended. The quoted condition is plain text and
    // finds nothing, so Abe stays; 'Ne goes back up to O'Neil, so the search begins at the top; an
    // empty keyword stays there. Tab searches like Enter, and the underscore in A_e stands for one
    // character.
    const std::pair<QString, QString> keys_and_rows[] = {
        {"' or '1' = '1\n", "Abe"}, {"& C\n", "O'Neil & Co"}, {"'Ne\n", "O'Neil"},
        {"\n", "O'Neil"},           {"王\t", "王记"},         {"A_e\n", "Abe"},
    };
    for (const auto& [keys, found] : keys_and_rows) {
        click("w_report_cred_group.cb_4");
        // The prompt is selected, so typing replaces it.
        EXPECT_EQ(control<LineEdit>("w_query_khmc.sle_1").selectedText(), "请输入客户名称查询关键字");
        type(keys);
        EXPECT_FALSE(is_open("w_query_khmc"));
        EXPECT_EQ(balances().current().text("khmc"), found) << keys.toStdString();
    }
}

TEST_F(FindBoxTest, TheButtonSearchesAndEscapeDoesNot) {
    click("w_report_cred_group.cb_4");
    type("王");
    press(Qt::Key_Escape);
    EXPECT_EQ(balances().current().text("khmc"), "Abe");

    click("w_report_cred_group.cb_4");
    type("王");
    click("w_query_khmc.cb_1");
    EXPECT_EQ(balances().current().text("khmc"), "王记");
}

TEST_F(FindBoxTest, AnUnknownOrClosedCallerOnlyClosesIt) {
    for (const char* caller : {"w_commod", "w_report_in_ex_khmc", ""}) {
        open("w_query_khmc", caller);
        type("王\n");
        EXPECT_FALSE(is_open("w_query_khmc"));
    }
}

}  // namespace
}  // namespace ledgerbox
