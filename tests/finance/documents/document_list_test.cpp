/*
 * Runs the four document lists, for sales, purchases and the returns of both, against the worked
 * example. A test names its window through query_year(), which opens it and queries 2024; the
 * helpers then address that window's controls, with the documents in dw_1 and the lines of the
 * current one in dw_2. Several tests take the kinds in a loop, with the same steps and a table of
 * what differs. Answers to questions are laid out before the click that raises them, and said()
 * hands over the messages shown since it was last called.
 */
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

using enum Right;

const QString sales = "w_ware_sales_query_dj", purchases = "w_ware_stock_query_dj",
              customer_returns = "w_ware_sales_reback_dj", supplier_returns = "w_ware_stock_reback_dj";

class DocumentListTest : public WindowTest {
protected:
    DocumentListTest() { add_worked_example(); }

    void query_year(const QString& window) {
        // Kept first, because at() builds the names of the controls from it.
        window_ = window;
        open(window);
        query({2024, 1, 1}, {2024, 12, 31});
    }
    void query(QDate first, QDate last) {
        set_period(window_, first, last);
        click(at("cb_6"));
    }
    void delete_current() {
        // The question comes up during the click, so its answer has to be there beforehand. One
        // Yes serves one question.
        desk.answers = {Answer::Yes};
        click(at("cb_4"));
    }
    void ask_to_print() {
        desk.answers = {Answer::Yes};
        click(at("cb_2"));
    }

    QString at(const QString& control) const { return window_ + u'.' + control; }
    QStringList numbers() const { return rows(list(at("dw_1")), {"bh"}); }
    QStringList goods() const { return rows(list(at("dw_2")), {"spmc"}); }

private:
    QString window_;
};

TEST_F(DocumentListTest, EachListShowsItsOwnKindOfTheWorkedExample) {
    const QStringList sold = {"spmc", "xssl", "spsj", "xsje", "xscb"},
                      bought = {"spmc", "jhsl", "spjj", "ysje"};
    const struct {
        QString window;
        // first_lines are the lines of the first document listed, which is the current one after a
        // query.
        QStringList documents, columns, first_lines;
        int parties;
    } cases[] = {
        {sales, {"X1|甲|50|20|30", "X2|O'Neil|10|0|10"}, sold, {"茶杯|5|10|50|3.375"}, 3},
        {purchases, {"J1|丙|31|10|21"}, bought, {"茶杯|10|3|30", "毛巾|3|0.333|1"}, 1},
        {customer_returns, {"T1|甲|10|4|6"}, sold, {"茶杯|-1|10|-10|-3.375"}, 3},
        {supplier_returns, {"K1|丙|3|0|3"}, bought, {"茶杯|1|3|3"}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window.toStdString());
        open(each.window);
        EXPECT_EQ(list(each.window + ".dw_1").row_count(), 0);
        EXPECT_EQ(control<DropDown>(each.window + ".ddlb_1").count(), each.parties);
        query_year(each.window);
        EXPECT_EQ(rows(list(at("dw_1")), {"bh", "khmc", "amount", "paid", "unpaid"}), each.documents);
        // Returned goods have minus signs in the lines, 1 cup at 10 as -10, while the heading
        // keeps 10. The towels amount to 1 and not to 0.999, so the amount is not simply the shown
        // price times the quantity.
        EXPECT_EQ(rows(list(at("dw_2")), each.columns), each.first_lines);
    }
    EXPECT_EQ(said(), lines());
}

TEST_F(DocumentListTest, ThePeriodIsWholeDaysAndThePartyIsALiteral) {
    query_year(sales);
    // Both ends of the period count as full days, so a single day finds X1, and a period that ends
    // before it starts finds nothing. The party must match as a whole: Neil doesn't find O'Neil, a
    // trailing blank spoils 甲, and a quote with SQL after it is just a name that nobody has.
    const struct {
        QDate first, last;
        QString party;
        QStringList numbers;
    } cases[] = {
        {{2024, 2, 10}, {2024, 2, 10}, "", {"X1"}},
        {{2024, 2, 11}, {2024, 2, 29}, "", {}},
        {{2024, 3, 1}, {2024, 3, 1}, "", {"X2"}},
        {{2024, 3, 1}, {2024, 2, 1}, "", {}},
        {{2024, 1, 1}, {2024, 3, 15}, "O'Neil", {"X2"}},
        {{2024, 1, 1}, {2024, 3, 15}, "Neil", {}},
        {{2024, 1, 1}, {2024, 3, 15}, "甲 ", {}},
        {{2024, 1, 1}, {2024, 3, 15}, "x' or types='进货", {}},
    };
    for (const auto& each : cases) {
        fill_in(at("ddlb_1"), each.party);
        query(each.first, each.last);
        EXPECT_EQ(numbers(), each.numbers) << each.party.toStdString();
        // A case finds one sale at most, and the example's sales have one line each, so the two
        // counts agree. An empty result must clear the old lines too.
        EXPECT_EQ(goods().size(), each.numbers.size());
    }
}

TEST_F(DocumentListTest, TheLinesFollowTheChosenRowByMouseAndKeys) {
    query_year(sales);
    click_cell(at("dw_1"), 2);
    EXPECT_EQ(goods(), lines("毛巾"));
    // Row 0 is no document, so a click there leaves the second row current, and Up then moves from
    // it to the first.
    click_cell(at("dw_1"), 0);
    EXPECT_EQ(goods(), lines("毛巾"));
    press(Qt::Key_Up);
    EXPECT_EQ(goods(), lines("茶杯"));
}

TEST_F(DocumentListTest, HintsChangeWithTheFocus) {
    query_year(sales);
    // The sales list has this text even after a query, while the purchase list changes its own
    // once the keyboard is in the list.
    EXPECT_EQ(control<QLabel>(at("st_4")).text(), "  按客户名称查询销售单据。");
    open(purchases);
    const QString focus_hint = "  双击选中行可编辑修改单据。";
    EXPECT_NE(control<QLabel>(purchases + ".st_4").text(), focus_hint);
    query_year(purchases);  // which leaves the keyboard in the list
    EXPECT_EQ(control<QLabel>(at("st_4")).text(), focus_hint);
}

TEST_F(DocumentListTest, CostsAreHiddenOnlyFromRestrictedOperators) {
    for (const bool restricted : {false, true}) {
        // hide_cost takes something away when it is set, unlike the rights that allow an action.
        gstr_user.set(hide_cost, restricted);
        for (const QString& window : {sales, customer_returns}) {
            query_year(window);
            // In sales and customer returns only this column is a cost; the amounts are selling
            // prices and stay. On the purchase side the prices and amounts are themselves costs,
            // so even the amount in the heading goes.
            EXPECT_EQ(list(at("dw_2")).is_visible("xscb"), !restricted);
            EXPECT_TRUE(list(at("dw_1")).is_visible("amount"));
        }
        for (const QString& window : {purchases, supplier_returns}) {
            query_year(window);
            for (const char* column : {"spjj", "ysje"})
                EXPECT_EQ(list(at("dw_2")).is_visible(column), !restricted);
            EXPECT_EQ(list(at("dw_1")).is_visible("amount"), !restricted);
        }
        // The next pass opens its windows anew under the other setting.
        discard_all_windows();
    }
}

TEST_F(DocumentListTest, TheModifyRightIsTestedBeforeTheRightOfTheKind) {
    const QString no_modifying = "您没有单据修改操作权限!";
    const struct {
        QString window;
        Right right;
        // There are two texts because the purchase list words its two refusals differently.
        QString on_modify, on_delete;
    } cases[] = {
        {sales, sales_right, "您没有商品销售操作权限!", "您没有商品销售操作权限!"},
        {purchases, purchase_right, "您没有采购进货操作权限!", "您没有进货管理操作权限!"},
        {customer_returns, customer_return_right, "您没有顾客退货操作权限!", "您没有顾客退货操作权限!"},
        {supplier_returns, supplier_return_right, "您没有库存退货操作权限!", "您没有库存退货操作权限!"},
    };
    for (const auto& each : cases) {
        // Gives back the right taken away for the previous kind, so that the right of one kind is
        // missing at a time.
        gstr_user = books::Rights::of_administrator();
        gstr_user.set(each.right, false);
        query_year(each.window);
        // Without the modify right both buttons give the general refusal; with it they get as far
        // as the right of the kind. That makes four messages for a window, in the order of the
        // clicks.
        for (const bool may_modify : {false, true}) {
            gstr_user.set(document_modify_right, may_modify);
            click(at("cb_3"));
            delete_current();
        }
        // Looked at before said(), which empties the messages for the next round.
        for (const Message& refusal : desk.messages) {
            EXPECT_EQ(refusal.title, "");
            EXPECT_EQ(refusal.icon, Icon::Exclamation);
        }
        EXPECT_EQ(said(), lines(no_modifying, no_modifying, each.on_modify, each.on_delete));
    }
    // The Yes laid out by delete_current() must not get past a refusal, so the twelve documents
    // are still there.
    EXPECT_EQ(stored("SELECT count(*) FROM document"), lines("12"));
}

TEST_F(DocumentListTest, ADoubleClickOpensTheDocumentInTheWindowOfItsKind) {
    const struct {
        QString window;
        int row;
        QString modify_window, bh;
    } cases[] = {
        {sales, 2, "w_ware_sales_modify", "X2"},
        {purchases, 1, "w_ware_stock_modify", "J1"},
        {customer_returns, 1, "w_ware_sales_reback_modify", "T1"},
        {supplier_returns, 1, "w_ware_stock_reback_modify", "K1"},
    };
    for (const auto& each : cases) {
        query_year(each.window);
        double_click_cell(at("dw_1"), each.row);
        // The document's number travels as the window's parameter. X2 stands in the second row,
        // which shows that the clicked row counts and not the first.
        EXPECT_EQ(window(each.modify_window).parameter(), each.bh);
        discard_all_windows();
    }
}

TEST_F(DocumentListTest, WithoutARowTheCommandsAreSilent) {
    // With no rights at all, a look at the rights would bring a refusal, so silence shows that the
    // missing row is noticed first.
    gstr_user = {};
    open(sales);
    for (const char* button : {".cb_2", ".cb_3", ".cb_4"}) click(sales + button);
    double_click_cell(sales + ".dw_1", 0);
    EXPECT_EQ(said(), lines());
}

TEST_F(DocumentListTest, DeletingAsksFirstAndStockCashAndBalancesFollow) {
    // The deletions add up, so the figures depend on the order of the cases. From 11 cups,
    // deleting T1 leaves 10, K1 11, X1, which sold 5, 16, and J1, which brought 10, 6. Deleting X1
    // also takes its 20 paid out of cash, from 1165 to 1145, and its 30 unpaid out of the
    // receivables, from 180 to 150.
    const struct {
        QString window, question;
        QString cups, cash_receivable_payable;
    } cases[] = {
        {customer_returns, "您确定要删除退货单 T1 ？", "10", "1165|180|121"},
        {supplier_returns, "您确定要删除退货单 K1 ？", "11", "1165|180|124"},
        {sales, "您确定要删除销售单 X1 ？", "16", "1145|150|124"},
        {purchases, "您确定要删除进货单 J1 ？", "6", "1155|150|103"},
    };
    for (const auto& each : cases) {
        query_year(each.window);
        const QStringList before = numbers();
        // No answer is laid out here, so the question counts as declined and the list must stay as
        // it is.
        click(at("cb_4"));
        EXPECT_EQ(numbers(), before);
        delete_current();
        for (const Message& question : desk.messages) {
            EXPECT_EQ(question.title, "");
            EXPECT_EQ(question.icon, Icon::Exclamation);
            EXPECT_EQ(question.buttons, Buttons::YesNo);
            EXPECT_EQ(question.preselected, Answer::No);
        }
        EXPECT_EQ(said(), lines(each.question, each.question));
        EXPECT_EQ(numbers(), before.mid(1));
        // After X1 the next sale becomes current and shows its towels. The other lists held one
        // document and are left empty.
        EXPECT_EQ(goods(), each.window == sales ? lines("毛巾") : lines());
        // Quantities and money are stored in ten-thousandths, hence the division.
        EXPECT_EQ(stored("SELECT sum(sl) / 10000 FROM stock WHERE spmc = '茶杯'"), lines(each.cups));
        EXPECT_EQ(stored("SELECT sum(cash_change) / 10000, sum(receivable_change) / 10000,"
                         " sum(payable_change) / 10000 FROM posting"),
                  lines(each.cash_receivable_payable));
    }
}

TEST_F(DocumentListTest, AChangeShowsAtTheNextQueryAndTheStockFollowsAtOnce) {
    const struct {
        // The cups go from 11 to 10 with one more sold, to 11 with one more bought, to 12 with one
        // more taken back and to 11 with one more sent back. The purchase then amounts to 11 times
        // 3 plus 1 for the towels, 34. typed and listed differ for customer returns, which are
        // entered as 2 and shown as -2.
        QString window, modify_window, quantity, typed, listed, amount, cups;
    } cases[] = {
        {sales, "w_ware_sales_modify", "xssl", "6", "6", "60", "10"},
        {purchases, "w_ware_stock_modify", "jhsl", "11", "11", "34", "11"},
        {customer_returns, "w_ware_sales_reback_modify", "xssl", "2", "-2", "20", "12"},
        {supplier_returns, "w_ware_stock_reback_modify", "jhsl", "2", "2", "6", "11"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window.toStdString());
        query_year(each.window);
        const QStringList before = rows(list(at("dw_1")), {"bh", "amount"});
        double_click_cell(at("dw_1"), 1);
        fill_in_cell(each.modify_window + ".dw_1", 1, each.quantity, each.typed);
        click(each.modify_window + ".cb_1");
        click(each.modify_window + ".cb_2");
        EXPECT_FALSE(is_open(each.modify_window));
        EXPECT_EQ(stored("SELECT sum(sl) / 10000 FROM stock WHERE spmc = '茶杯'"), lines(each.cups));

        // The open list keeps its old figures until it is queried again, though the stock has
        // already moved.
        EXPECT_EQ(rows(list(at("dw_1")), {"bh", "amount"}), before);
        click(at("cb_6"));
        EXPECT_EQ(rows(list(at("dw_1")), {"amount"}).first(), each.amount);
        EXPECT_EQ(rows(list(at("dw_2")), {each.quantity}).first(), each.listed);
    }
    EXPECT_EQ(said(), lines());
}

TEST_F(DocumentListTest, AfterADeletionTheListFollowsThePresentCriteriaAndBooks) {
    query_year(sales);
    // Added after the query, so they can appear only if the deletion is followed by a new one.
    SQLCA.execute(
        "INSERT INTO document (bh, types, rq, khmc) VALUES ('X3', '销售', '2024-03-02', '乙'),"
        " ('X4', '销售', '2024-03-03', '甲')");
    delete_current();
    EXPECT_EQ(numbers(), lines("X2", "X3", "X4"));
    // Filled in but not queried by a click: the query that follows the deletion must pick it up,
    // which drops X3 of 乙.
    fill_in(at("ddlb_1"), "甲");
    delete_current();
    EXPECT_EQ(numbers(), lines("X4"));
}

TEST_F(DocumentListTest, ADocumentDeletedElsewhereIsSaidToBeGoneAndLeavesTheList) {
    Transaction other_program;
    // A second connection to the same database plays the other program. The list goes on showing
    // the row until the deletion is tried.
    other_program.connect(SQLCA.path());
    const struct {
        QString window, bh, noun;
    } cases[] = {
        {sales, "X1", "销售单"},
        {purchases, "J1", "进货单"},
        {customer_returns, "T1", "退货单"},
        {supplier_returns, "K1", "退货单"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window.toStdString());
        query_year(each.window);
        other_program.execute("DELETE FROM document WHERE bh = ?", {each.bh});
        delete_current();
        EXPECT_EQ(said(), lines("您确定要删除" + each.noun + " " + each.bh + " ？",
                                "单据 " + each.bh + " 已被删除。"));
        EXPECT_FALSE(numbers().contains(each.bh));
    }
}

TEST_F(DocumentListTest, AFailedDeletionLeavesTheDocumentWholeAndListed) {
    query_year(purchases);
    // The failure comes at the second line, in the middle of the deletion, so what was done before
    // it must be undone and J1 keep both lines.
    make_fail("DELETE ON document_line WHEN old.line = 2");
    delete_current();
    EXPECT_EQ(said(), lines("您确定要删除进货单 J1 ？", "删除失败!"));
    EXPECT_EQ(numbers(), lines("J1"));
    EXPECT_EQ(goods(), lines("茶杯", "毛巾"));
    EXPECT_EQ(books::load(SQLCA, "J1").value().lines.size(), 2u);
}

TEST_F(DocumentListTest, ASaleIsPrintedThroughTheChoiceOfFormat) {
    query_year(sales);
    click_cell(at("dw_1"), 2);
    // Without an answer nothing opens. After a Yes the choice of format comes first, and there is
    // no preview until cb_1 is clicked there.
    click(at("cb_2"));
    EXPECT_FALSE(is_open("w_printchoose"));
    ask_to_print();
    EXPECT_EQ(said(), lines("是否打印选中单据 X2 ？", "是否打印选中单据 X2 ？"));
    EXPECT_EQ(desk.previews, 0);
    click("w_printchoose.cb_1");
    EXPECT_TRUE(printed().contains("毛巾"));
}

TEST_F(DocumentListTest, OtherKindsArePrintedAtOnceAndPurchasePricesStayHidden) {
    const struct {
        QString window, bh, amount;
        // True where the money on the page is purchase prices; a customer return shows selling
        // prices, which a restricted operator may see.
        bool is_cost;
    } cases[] = {
        {purchases, "J1", "31.00", true},
        {supplier_returns, "K1", "3.00", true},
        {customer_returns, "T1", "10.00", false},
    };
    for (const bool restricted : {false, true}) {
        gstr_user.set(hide_cost, restricted);
        for (const auto& each : cases) {
            query_year(each.window);
            ask_to_print();
            EXPECT_EQ(said(), lines("是否打印选中单据 " + each.bh + " ？"));
            const QString page = printed();
            EXPECT_TRUE(page.contains(each.bh) && page.contains("茶杯")) << page.toStdString();
            // The title of the price column and the amount in capitals must vanish with the
            // figure, as the words would give the sum away again.
            for (const QString& money : lines(each.amount, "单价", "大写"))
                EXPECT_EQ(page.contains(money), !(restricted && each.is_cost)) << page.toStdString();
        }
    }
}

TEST_F(DocumentListTest, ADoubleClickOnTheHeadingActsOnTheCurrentRow) {
    // The refusal is the sign looked for: it shows that the double click reached the modify
    // command for the current row, without a window having to open.
    gstr_user.set(sales_right, false);
    query_year(sales);
    QTest::mouseDClick(list(at("dw_1")).findChild<QTableView*>()->horizontalHeader()->viewport(),
                       Qt::LeftButton, {}, {30, 10});
    EXPECT_EQ(said(), lines("您没有商品销售操作权限!"));
}

}  // namespace
}  // namespace ledgerbox
