/*
 * Tests the customer and supplier ledgers of one party. A ledger lists documents in dw_1 with the
 * lines of the chosen one in dw_2, and cb_1 replaces both with a running statement in dw_3. The
 * fixture keeps the window's name in ledger_, which open_ledger() sets and the other helpers read,
 * so it has to be called first. The tests cover filters, running balances, printing, hidden costs
 * and the rights needed to modify a document.
 */
#include "books/reports/balances.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class LedgerTest : public WindowTest {
protected:
    LedgerTest() { add_worked_example(); }

    // The other windows are dropped first, so a test can open ledger after ledger without filters
    // carrying over. ledger_ is set here, as at() builds control names from it.
    void open_ledger(const QString& window, const QString& party) {
        discard_all_windows();
        open(ledger_ = window, party);
    }
    QString at(const QString& control) const { return ledger_ + u'.' + control; }
    void press_for(const QString& button, QDate first, QDate last) {
        set_period(ledger_, first, last);
        click(at(button));
    }
    QStringList documents() const { return rows(list(at("dw_1")), {"bh", "amount", "paid", "owed"}); }
    QStringList statement() const {
        return rows(list(at("dw_3")), {"bh", "spmc", "xssl", "spsj", "xsje", "paid", "compute_2"});
    }
    void double_click_document(const QString& bh) {
        double_click_cell(at("dw_1"), list(at("dw_1")).find_row("bh = " + quoted(bh)));
    }
    // One document of every kind that has a party, numbered by its kind and recorded by O'Other.
    static void add_every_kind(const QString& party) {
        // Sums are in stored units. Kinds without charge are paid in full, kinds without cash not
        // at all, and the rest 20000 of 70000, which leaves 50000 owed.
        SQLCA.execute(R"(INSERT INTO document (bh, types, rq, khmc, empname, amount, paid)
                         SELECT types, types, '2024-03-10 08:00:00', ?1, 'O''Other', 70000,
                                iif(charge = 0, 70000, iif(cash = 0, 0, 20000))
                         FROM document_kind WHERE side <> '')",
                      {party});
    }

    QString ledger_;
};

TEST_F(LedgerTest, OpensOnEveryDocumentOfItsSideAndShowsTheLinesOfOne) {
    open_ledger("w_report_cred", "甲");
    // owed is amount less paid, signs included: 50 - 20 = 30 for X1, and -10 + 4 = -6 for the
    // return T1.
    EXPECT_EQ(documents(), lines("Q3|200|0|200", "X1|50|20|30", "T1|-10|-4|-6"));
    EXPECT_EQ(list(at("dw_2")).row_count(), 0);
    click_cell(at("dw_1"), 3);
    EXPECT_EQ(rows(list(at("dw_2")), {"spmc", "xssl", "spsj", "xsje"}), lines("茶杯|-1|10|-10"));
    EXPECT_FALSE(list(at("dw_2")).is_visible("spjj"));

    open_ledger("w_report_debt", "甲");
    EXPECT_EQ(documents(), lines("S3|0|-100|100"));
    EXPECT_FALSE(list(at("dw_2")).is_visible("spsj"));
}

TEST_F(LedgerTest, AQueryTakesWholeDaysAndNamesAsTheyAre) {
    open_ledger("w_report_debt", "丙");
    // With first and last the same, the period must still cover that whole day, or F1 would be
    // missing.
    press_for("cb_3", {2024, 2, 29}, {2024, 2, 29});
    EXPECT_EQ(documents(), lines("F1|8|5|3"));

    open_ledger("w_report_cred", "O'Neil");
    press_for("cb_3", {2024, 2, 1}, {2024, 2, 29});
    EXPECT_EQ(documents(), lines());
    SQLCA.execute("UPDATE document SET empname = 'O''Other' WHERE bh = 'S1'");
    fill_in(at("ddlb_1"), "O'Other");
    press_for("cb_3", {2024, 3, 1}, {2024, 3, 1});
    EXPECT_EQ(documents(), lines("S1|0|10|-10"));
    // The quotes belong to one literal name, so no document matches; read as SQL, the text would
    // match every recorder.
    fill_in(at("ddlb_1"), "' or ''='");
    click(at("cb_3"));
    EXPECT_EQ(documents(), lines());
}

TEST_F(LedgerTest, AStatementRunsFromTheBalanceBroughtForwardThroughGoodsAndCash) {
    open_ledger("w_report_cred", "甲");
    press_for("cb_1", {2024, 2, 1}, {2024, 3, 15});
    // Goods raise the balance and cash lowers it, each on a line of its own: 200 + 50 - 20 = 230,
    // then the return takes 10 off and its refund adds 4 back, ending at 224.
    EXPECT_EQ(statement(), lines("||||||200", "X1|茶杯 白|5|10|50||250", "X1|随单收款||||20|230",
                                 "T1|茶杯 白|-1|10|-10||220", "T1|随单退款||||-4|224"));

    open_ledger("w_report_debt", "丙");
    press_for("cb_1", {2024, 1, 1}, {2024, 3, 15});
    // 3 at 0.333 is 0.999 and enters as 1, taking 30 to 31. F1 has no goods, so its 8 and 5 share
    // one line: 21 + 8 - 5 = 24.
    EXPECT_EQ(statement(), lines("||||||0", "J1|茶杯 白|10|3|30||30", "J1|毛巾|3|0.333|1||31",
                                 "J1|随单付款||||10|21", "F1||||8|5|24", "K1|茶杯 白|-1|3|-3||21"));
}

TEST_F(LedgerTest, EveryStatementClosesOnItsPartysBalance) {
    add_every_kind("甲");
    const QDate new_year(2024, 1, 1), leap_day(2024, 2, 29), spring(2024, 3, 15);
    for (const auto& [window, account] :
         {std::pair("w_report_cred", books::Account::Receivable), {"w_report_debt", books::Account::Payable}})
        for (const QString party : {"甲", "乙", "丙", "O'Neil"}) {
            open_ledger(window, party);
            for (const QString recorder : {"", "O'Other"}) {
                fill_in(at("ddlb_1"), recorder);
                // The last period runs backwards, and its statement must still close on the
                // balance up to its last day.
                for (const auto& [first, last] : {std::pair(new_year, spring),
                                                  {leap_day, leap_day},
                                                  {spring, spring},
                                                  {spring, new_year}}) {
                    Decimal balance;
                    // The sum starts at the new year whatever first is, because the statement's
                    // opening line carries forward what came before first. A party the list leaves
                    // out keeps the balance as initialised.
                    for (const auto& each :
                         books::balances(SQLCA, account, Period::days(new_year, last), recorder))
                        if (each.khmc == party) balance = each.own;
                    press_for("cb_1", first, last);
                    const DataStore& shown = list(at("dw_3"));
                    EXPECT_EQ(shown.row(shown.row_count()).number("compute_2"), balance)
                        << window << ' ' << qUtf8Printable(party + ' ' + Period::days(first, last).caption());
                }
            }
        }
}

TEST_F(LedgerTest, ThePrintedStatementSaysWhoOwesWhom) {
    SQLCA.execute("UPDATE party SET tel = '555-0101'");
    // The sign picks the sentence and the side turns it round: 乙's -50 in the customer ledger and
    // 丙's 21 in the supplier ledger both mean that we owe.
    const struct {
        QString window, party, button, sentence;
    } cases[] = {{"w_report_cred", "甲", "cb_7", "贵单位尚欠我方224.00元"},
                 {"w_report_cred", "乙", "cb_7", "我方尚欠贵单位50.00元"},
                 {"w_report_cred", "O'Neil", "cb_7", "已结清"},
                 {"w_report_debt", "丙", "cb_2", "我方尚欠贵单位21.00元"}};
    for (const auto& each : cases) {
        open_ledger(each.window, each.party);
        // cb_2 prints the view on screen, so the statement has to be brought up first; cb_7 prints
        // it straight from the document view.
        if (each.button == u"cb_2") click(at("cb_1"));
        click(at(each.button));
        const QString page = printed().remove(u' ');
        for (const QString& text : lines(each.party, "555-0101", "2024-03-01至2024-03-15", each.sentence))
            EXPECT_TRUE(page.contains(text)) << qUtf8Printable(text + u'\n' + page);
    }
}

TEST_F(LedgerTest, HiddenCostsTakeAllMoneyOutOfASuppliersLedgerOnly) {
    gstr_user.set(Right::hide_cost, true);
    open_ledger("w_report_debt", "丙");
    for (const char* column : {"spjj", "jhje", "spsj", "xsje"})
        EXPECT_FALSE(list(at("dw_2")).is_visible(column)) << column;
    for (const auto& [button, text] : {std::pair("cb_3", "J1"), {"cb_1", "毛巾"}}) {
        press_for(button, {2024, 1, 1}, {2024, 3, 15});
        click(at("cb_2"));
        const QString page = printed();
        EXPECT_TRUE(page.contains(text));
        // 0.333 is the price of 毛巾, and .00 would give away an amount in money format, so both
        // views have to print without either.
        EXPECT_FALSE(page.contains("0.333") || page.contains(".00")) << qUtf8Printable(page);
    }

    open_ledger("w_report_cred", "甲");
    EXPECT_TRUE(list(at("dw_3")).is_visible("spsj"));
}

TEST_F(LedgerTest, TheStatementTakesThePlaceOfTheDocumentsUntilAQueryOrASearch) {
    gstr_user = {};
    open_ledger("w_report_cred", "甲");
    click(at("cb_1"));
    EXPECT_FALSE(list(at("dw_1")).isVisible() || list(at("dw_2")).isVisible());
    // The user has no rights, so if cb_6 acted on the hidden document list a refusal would be
    // heard. Silence shows that it does nothing here.
    click(at("cb_6"));
    EXPECT_EQ(said(), lines());

    click(at("cb_4"));
    fill_in("w_query_khmc.sle_1", "T1\n");
    EXPECT_FALSE(list(at("dw_3")).isVisible());
    EXPECT_EQ(list(at("dw_1")).current().text("bh"), "T1");

    click(at("cb_1"));
    click(at("cb_3"));
    EXPECT_TRUE(list(at("dw_1")).isVisible() && list(at("dw_2")).isVisible());
}

TEST_F(LedgerTest, ModifyingNeedsTheModifyRightAndThenThatOfTheKind) {
    add_every_kind("丁");
    SQLCA.execute(R"(INSERT INTO document (bh, types, rq, khmc) VALUES
                     ('A1', '预收货款', '2024-03-11', '丁'), ('A2', '预付货款', '2024-03-11', '丁'))");
    using enum Right;
    const struct {
        QString window, bh;
        Right right;
        QString opens;
    } cases[] = {{"w_report_cred", "销售", sales_right, "w_ware_sales_modify"},
                 {"w_report_cred", "销售退货", customer_return_right, "w_ware_sales_reback_modify"},
                 {"w_report_cred", "预收款项", cash_income_right, "w_finance_income_modify"},
                 {"w_report_cred", "A1", cash_income_right, "w_finance_income_modify"},
                 {"w_report_cred", "借出款项", cash_outlay_right, "w_finance_outlay_modify"},
                 {"w_report_debt", "进货", purchase_right, "w_ware_stock_modify"},
                 {"w_report_debt", "库存退货", supplier_return_right, "w_ware_stock_reback_modify"},
                 {"w_report_debt", "A2", cash_outlay_right, "w_finance_outlay_modify"},
                 {"w_report_debt", "借入款项", cash_income_right, "w_finance_income_modify"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bh.toStdString());
        gstr_user = {};
        open_ledger(each.window, "丁");
        double_click_document(each.bh);
        gstr_user.set(document_modify_right, true);
        click(at("cb_6"));
        // Two refusals are collected: the double click failed on the general right, then cb_6 on
        // that of the kind. said() empties the record, so the last check below sees only the third
        // attempt.
        EXPECT_EQ(said(), lines("您没有单据修改操作权限!", books::info(each.right).refusal));
        EXPECT_FALSE(is_open(each.opens));
        gstr_user.set(each.right, true);
        click(at("cb_6"));
        EXPECT_EQ(window(each.opens).parameter(), each.bh);
        EXPECT_EQ(said(), lines());
    }
}

TEST_F(LedgerTest, AnOpeningBalancePointsToItsMenuWhateverTheRights) {
    gstr_user = {};
    open_ledger("w_report_cred", "甲");
    double_click_document("Q3");
    // With no right granted, the pointer to the menu appears and no refusal, so an opening entry
    // is dealt with ahead of the rights.
    EXPECT_EQ(said(), lines("修改期初应收款请选择菜单 ‘系统设置’ — ‘期初建账’ —‘期初应收款’"));
}

}  // namespace
}  // namespace ledgerbox
