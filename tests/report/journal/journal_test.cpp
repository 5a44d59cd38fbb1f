/*
 * Drives the journal window through its own controls and compares the rows, boxes and printouts
 * that result. A test picks a view and a period, pushes cb_1 to fill a list, selects a row and
 * then prints with cb_4, edits with cb_6 or deletes with cb_3. The books behind SQLCA, the rights
 * in gstr_user and the scripted desk are shared by these steps, so their order matters: answers
 * are set before the push that asks for them, and reading the messages empties them for the next
 * check.
 */
#include "journal_test.h"

namespace ledgerbox {
namespace {

TEST_F(JournalTest, TheDateViewListsEveryDocumentOfWholeDays) {
    EXPECT_EQ(shown(), lines());
    push("cb_1");
    EXPECT_EQ(shown().join(u' '), "Q1 Q2 Q3 J1 X1 F1 X2 S1 T1 K1 S2 S3");
    EXPECT_EQ(list(visible_list()).total("cash_in"), 180);
    EXPECT_EQ(list(visible_list()).total("cash_out"), 19);

    // X2 was sold at the stroke of midnight that begins March, so a period up to 29 February
    // leaves it out. What is unpaid is the amount less the cash: 50 - 20 = 30 for X1 and 8 - 5 = 3
    // for F1.
    set_period(journal, {2024, 2, 10}, {2024, 2, 29});
    push("cb_1");
    EXPECT_EQ(shown("bh types khmc amount cash_in cash_out unpaid"),
              lines("X1|销售|甲|50|20||30", "F1|营业费用|丙|8||5|3"));

    // A period that ends before it begins matches nothing and raises no message.
    set_period(journal, {2024, 3, 5}, {2024, 3, 1});
    push("cb_1");
    EXPECT_EQ(shown(), lines());
    EXPECT_EQ(said(), lines());
}

TEST_F(JournalTest, APartyDrillsDownOverThePickersPresentDates) {
    query(by_party);
    EXPECT_EQ(
        shown("khmc djsl income cash_in outlay cash_out"),
        lines("|2|0|0|0|0", "丙|3|3|0|39|15", "甲|4|150|120|10|4", "乙|1|50|50|0|0", "O'Neil|2|20|10|0|0"));
    EXPECT_EQ(control<HintLine>(journal + ".st_2").text(), "提示：双击客户名称显示单据明细");
    // Data rows count from 1, so a double click at row 0 drills into nothing and the party list
    // stays.
    double_click_cell(visible_list(), 0);
    EXPECT_EQ(visible_list(), journal + ".dw_2");

    // The party list is not queried again. The drill-down reads the pickers itself, so this one
    // day leaves two of the four documents counted for 甲.
    set_period(journal, {2024, 3, 5}, {2024, 3, 5});
    double_click_cell(visible_list(), row_of("khmc", "甲"));
    EXPECT_EQ(shown(), lines("T1", "S3"));

    set_period(journal, {2024, 1, 1}, {2024, 3, 15});
    drill_down("");
    EXPECT_EQ(shown(), lines("Q1", "Q2"));
    drill_down("O'Neil");
    EXPECT_EQ(shown(), lines("X2", "S1"));
    push("cb_2");
    for (const char* text : {"单据流水账", "2024-03-15", "往来单位:O'Neil", "收回欠款"})
        EXPECT_TRUE(printed().remove(u' ').contains(text)) << text;
}

TEST_F(JournalTest, TheItemViewsNarrowToOneKindUntilTheNextQuery) {
    // Both item views fill this one list and differ in the amount column they show: compute_3 for
    // expenses, compute_2 for incomes.
    const DataWindow& items = list(journal + ".dw_10");
    query(by_expense);
    EXPECT_EQ(shown("bh compute_3 paid"), lines("J1|31|10", "F1|8|5", "T1|10|4"));
    EXPECT_TRUE(items.is_visible("compute_3") && !items.is_visible("compute_2"));
    // Choosing a kind narrows the rows at once, without cb_1; the query below lifts it again.
    choose(journal + ".ddlb_2", "销售退货");
    EXPECT_EQ(shown(), lines("T1"));

    query(by_income);
    EXPECT_EQ(shown(), lines("X1", "X2", "S1", "K1", "S2", "S3"));
    EXPECT_TRUE(items.is_visible("compute_2") && !items.is_visible("compute_3"));
    EXPECT_EQ(items.total("compute_2"), 223);
    // The total follows the narrowing: 50 for X1 and 10 for X2.
    choose(journal + ".ddlb_2", "销售");
    EXPECT_EQ(shown(), lines("X1", "X2"));
    EXPECT_EQ(items.total("compute_2"), 60);

    // Changing the view without a query empties the list of kinds but leaves the rows as they
    // were.
    choose(journal + ".ddlb_1", by_date);
    EXPECT_EQ(control<DropDown>(journal + ".ddlb_2").count(), 0);
    EXPECT_EQ(shown(), lines("X1", "X2"));
}

TEST_F(JournalTest, FindingSearchesTheListOnShow) {
    const auto find = [](const QString& text, const QString& column) {
        push("cb_7");
        type(text + "\n");
        return list(visible_list()).current().text(column);
    };
    query(by_party);
    EXPECT_EQ(find("'Ne", "khmc"), "O'Neil");
    // 甲 stands above O'Neil, the row just found, so a search that only ran down from the current
    // row would miss it.
    EXPECT_EQ(find("甲", "khmc"), "甲");
    double_click_cell(visible_list(), list(visible_list()).current_row());
    EXPECT_EQ(find("T1", "bh"), "T1");
    query(by_expense);
    EXPECT_EQ(find("F1", "bh"), "F1");
}

TEST_F(JournalTest, ASalePrintsThroughTheChoiceOfFormatAndAnyOtherKindAtOnce) {
    query(by_date);
    select("X1");
    push("cb_4");
    EXPECT_FALSE(is_open("w_printchoose"));
    // The first Yes is for the sale, the second for Q2 further down. The push before this had no
    // Yes to draw on, so it opened nothing.
    desk.answers = {Answer::Yes, Answer::Yes};
    push("cb_4");
    EXPECT_EQ(desk.previews, 0);
    click("w_printchoose.cb_1");
    EXPECT_TRUE(printed().contains("X1") && printed().contains("茶杯"));

    select("Q2");
    push("cb_4");
    EXPECT_FALSE(is_open("w_printchoose"));
    EXPECT_TRUE(printed().contains("Q2") && printed().contains("20.00"));

    // Without the right to see costs the goods are still printed, but not their price of 20.00.
    gstr_user.set(Right::hide_cost, true);
    desk.answers = {Answer::Yes};
    push("cb_4");
    EXPECT_TRUE(printed().contains("雨伞") && !printed().contains("20.00"));
}

TEST_F(JournalTest, CommandsDoNothingWithoutADocumentThatTheyCanActOn) {
    const auto try_commands = [this] {
        push("cb_6");
        push("cb_3");
        EXPECT_EQ(said(), lines());
        EXPECT_EQ(open_windows().size(), 1u);
    };
    try_commands();
    // S3 gets a kind that the journal does not know. Q1 to Q3 are left as they are, since neither
    // command acts on their kinds.
    SQLCA.execute("UPDATE document SET types = '别的' WHERE bh = 'S3'");
    query(by_date);
    for (const char* bh : {"Q1", "Q2", "Q3", "S3"}) {
        select(bh);
        try_commands();
    }
    // The selection made in the date view must not carry over to the party list, where a row
    // stands for no single document.
    select("X1");
    query(by_party);
    try_commands();
    desk.answers = {Answer::Yes};
    push("cb_4");
    EXPECT_EQ(boxes(), lines("|是否按当前选定的单据打印?"));
    // The journal itself accounts for the 1, so this proves both that no window opened and that
    // nothing was previewed.
    EXPECT_EQ(open_windows().size() + desk.previews, 1u);
}

TEST_F(JournalTest, EachKindHasItsOwnRightRefusalAndQuestion) {
    using enum Right;
    // The title belongs to the boxes of a deletion; a refused edit has none, whatever the kind.
    const struct {
        QString bh;
        Right right;
        QString title, refusal, noun;
    } cases[] = {
        {"X1", sales_right, "", "您没有商品销售操作权限!", "销售单"},
        {"J1", purchase_right, "", "您没有采购进货操作权限!", "进货单"},
        {"T1", customer_return_right, "", "您没有顾客退货操作权限!", "退货单"},
        {"K1", supplier_return_right, "", "您没有库存退货操作权限!", "退货单"},
        {"S3", cash_income_right, "提示", "您没有现金收入操作权限!", "单据"},
        {"F1", cash_outlay_right, "提示", "您没有现金支出操作权限!", "单据"},
    };
    query(by_date);
    for (const auto& [bh, right, title, refusal, noun] : cases) {
        select(bh);
        // With no rights at all, an edit of a cash document is refused for want of its own right,
        // and any other kind here for want of the general right to modify documents.
        gstr_user = {};
        push("cb_6");
        EXPECT_EQ(boxes(), lines("|" + (noun == "单据" ? refusal : "您没有单据修改操作权限!")));

        // Now the kind's own right is the only one missing, so both commands name it.
        gstr_user = books::Rights::of_administrator();
        gstr_user.set(right, false);
        push("cb_6");
        push("cb_3");
        EXPECT_EQ(boxes(), lines("|" + refusal, title + "|" + refusal));

        // That right alone is enough to reach the question of a deletion. No Yes is scripted, so
        // the document stays, as the count of 12 below confirms.
        gstr_user = {};
        gstr_user.set(right, true);
        push("cb_3");
        EXPECT_EQ(boxes(), lines(title + "|您确定要删除" + noun + " " + bh + " ？"));
    }
    EXPECT_EQ(open_windows().size(), 1u);
    EXPECT_EQ(stored("SELECT count(*) FROM document"), lines("12"));
}

TEST_F(JournalTest, APartysListWordsTwoOfItsBoxesDifferently) {
    gstr_user.set(Right::customer_return_right, false);
    drill_down("甲");
    select("T1");
    push("cb_3");
    // No row is selected after this drill-down: the command acts on J1, the row that is current
    // when the list opens.
    drill_down("丙");
    push("cb_3");
    EXPECT_EQ(boxes(), lines("|您没有商品退货操作权限!", "提示|您确定要删除进货单 J1 ？"));
}

TEST_F(JournalTest, AfterADeletionTheDateViewIsUpToDateAndTheOthersOnlyLoseTheRow) {
    query(by_income);
    choose(journal + ".ddlb_2", "销售");
    // X1 lies outside the new period and yet stays listed below, which shows that this view is not
    // read again after a deletion.
    set_period(journal, {2024, 3, 1}, {2024, 3, 15});
    remove("X2");
    EXPECT_EQ(shown(), lines("X1"));

    query(by_date);
    remove("K1");
    EXPECT_EQ(shown(), lines("S1", "T1", "S2", "S3"));
    EXPECT_EQ(list(visible_list()).total("cash_in"), 160);

    // S1 vanishes behind the window's back, and only reading the list again while S2 is deleted
    // can reveal it.
    SQLCA.execute("DELETE FROM document WHERE bh = 'S1'");
    remove("S2");
    EXPECT_EQ(shown(), lines("T1", "S3"));

    Transaction other_program;
    other_program.connect(SQLCA.path());
    other_program.execute("UPDATE document SET rq = '2024-03-02 08:00:00' WHERE bh = 'F1'");
    remove("S3");
    EXPECT_EQ(shown(), lines("F1", "T1"));

    // No query follows, so X1 can appear only if the refresh after the deletion takes the pickers'
    // present dates.
    set_period(journal, {2024, 2, 1}, {2024, 3, 15});
    remove("T1");
    EXPECT_EQ(shown(), lines("X1", "F1"));
}

TEST_F(JournalTest, ADocumentDeletedElsewhereIsSaidToBeGoneAndLeavesEveryView) {
    Transaction other_program;
    other_program.connect(SQLCA.path());
    const struct {
        const char* view;
        QString khmc, bh, question;
    } cases[] = {
        {by_date, {}, "X1", "您确定要删除销售单 X1 ？"},
        {by_expense, {}, "J1", "您确定要删除进货单 J1 ？"},
        {by_party, "甲", "T1", "您确定要删除退货单 T1 ？"},
        {by_income, {}, "S1", "您确定要删除单据 S1 ？"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bh.toStdString());
        if (each.khmc.isEmpty())
            query(each.view);
        else
            drill_down(each.khmc);
        // The row is still on show when its document goes, so the question is asked first and the
        // loss is noticed only afterwards.
        other_program.execute("DELETE FROM document WHERE bh = ?", {each.bh});
        remove(each.bh);
        EXPECT_EQ(said(), lines(each.question, "单据 " + each.bh + " 已被删除。"));
        EXPECT_FALSE(shown().contains(each.bh));
    }
}

TEST_F(JournalTest, AFailedDeletionIsReportedAndLeavesTheDocumentWholeAndListed) {
    // FAIL keeps what the statement has already changed and leaves the transaction open, so the
    // document stays whole only if the deletion rolls everything back itself. A TEMP trigger acts
    // on this connection alone.
    SQLCA.execute(
        "CREATE TEMP TRIGGER half_way BEFORE DELETE ON document_line WHEN old.line = 2"
        " BEGIN SELECT raise(FAIL, 'made to fail'); END");
    const QStringList stock = stored("SELECT * FROM stock");
    for (const char* view : {by_date, by_expense}) {
        query(view);
        remove("J1");
        EXPECT_EQ(said().last(), "删除失败!");
        EXPECT_TRUE(shown().contains("J1"));
        EXPECT_EQ(books::load(SQLCA, "J1").value().lines.size(), 2u);
        EXPECT_EQ(stored("SELECT * FROM stock"), stock);
    }
}

}  // namespace
}  // namespace ledgerbox
