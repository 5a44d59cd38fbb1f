// The journal and the daily reports together with the entry windows and the other reports.
#include "journal_test.h"

namespace ledgerbox {
namespace {

// Needs w_account_sort to be open. The row is found by figure number, not by position, since 7 is
// listed before 6.
Decimal summary_figure(int figure, const QString& column) {
    const DataWindow& summary = list("w_account_sort.dw_1");
    return summary.row(summary.find_row(QString("figure = %1").arg(figure))).number(column);
}

// "cash receivables payables cups in stock"
QString standing() {
    // The window is opened on each call, so the figures include the change just made. The order
    // 15, 16, 17 and then stock is that of the expected strings.
    open("w_account_sort");
    QStringList figures;
    for (const int figure : {15, 16, 17}) figures += summary_figure(figure, "all_time").to_string();
    click("w_account_sort.cb_5");
    figures += SQLCA.value(Type::Number, "SELECT sum(sl) FROM stock WHERE spmc = '茶杯'").text();
    return figures.join(u' ');
}

// The steps share one set of books and must run in this order, as each expected string starts from
// what the previous deletion left. X1 going from 5 to 6 cups raises receivables from 174 to 184;
// deleting it takes off 60 - 20 = 40 and returns six cups to stock, 10 to 16, while cash loses the
// 20 paid.
TEST_F(JournalTest, EachKindIsFoundModifiedPrintedAndDeletedAndTheBooksFollow) {
    using enum Right;
    const struct {
        QString bh;
        std::vector<Right> rights;
        QString window, column, typed, new_amount;
        QString after_change, after_deletion;
    } steps[] = {
        {"X1",
         {document_modify_right, sales_right},
         "w_ware_sales_modify",
         "xssl",
         "6",
         "60.00",
         "1161 184 121 10",
         "1141 144 121 16"},
        {"J1",
         {document_modify_right, purchase_right},
         "w_ware_stock_modify",
         "jhsl",
         "11",
         "34.00",
         "1141 144 124 17",
         "1151 144 100 6"},
        {"T1",
         {document_modify_right, customer_return_right},
         "w_ware_sales_reback_modify",
         "xssl",
         "2",
         "20.00",
         "1151 134 100 7",
         "1155 150 100 5"},
        {"K1",
         {document_modify_right, supplier_return_right},
         "w_ware_stock_reback_modify",
         "jhsl",
         "2",
         "6.00",
         "1155 150 97 4",
         "1155 150 103 6"},
        {"S3",
         {cash_income_right},
         "w_finance_income_modify",
         "amount",
         "120",
         "120.00",
         "1175 150 123 6",
         "1055 150 3 6"},
        {"F1",
         {cash_outlay_right},
         "w_finance_outlay_modify",
         "amount",
         "9",
         "9.00",
         "1055 150 4 6",
         "1060 150 0 6"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.bh.toStdString());
        // Only the rights named in the step are granted, which shows that they suffice.
        gstr_user = {};
        for (const Right right : step.rights) gstr_user.set(right, true);
        query(by_date);
        push("cb_7");
        type(step.bh + "\n");

        double_click_cell(visible_list(), list(visible_list()).current_row());
        fill_in_cell(step.window + ".dw_1", 1, step.column, step.typed);
        click(step.window + ".cb_1");
        click(step.window + ".cb_2");
        EXPECT_EQ(standing(), step.after_change);

        desk.answers = {Answer::Yes};
        push("cb_4");
        // Printing a sale goes through a window of choices first; the other kinds here print
        // directly.
        if (step.bh == "X1") click("w_printchoose.cb_1");
        const QString slip = printed();
        EXPECT_TRUE(slip.contains(step.bh) && slip.contains(step.new_amount)) << slip.toStdString();

        remove(step.bh);
        EXPECT_FALSE(shown().contains(step.bh));
        EXPECT_EQ(standing(), step.after_deletion);
    }
}

// Every kind that moves cash, several times, over February and March, partly paid and with odd fractions.
void add_varied_trade() {
    // The whole batch is saved in one unit of work, so commit() comes once, after the last
    // document.
    UnitOfWork unit(SQLCA);
    int serial = 0;
    for (int round = 0; round < 6; ++round)
        for (const books::Kind& kind : books::kinds()) {
            if (kind.cash == 0) continue;
            ++serial;
            // Dates run from 26 February to 5 March at the last second of the day, so serial 3
            // falls on 29 February and 4 on 1 March. Every third document has no party.
            books::Document document{.types = kind.types,
                                     .rq = Moment(QDate(2024, 2, 26).addDays(serial % 9), {23, 59, 59}),
                                     .khmc = serial % 3 ? "甲" : "",
                                     .amount = 7.77_d * serial,
                                     .paid = 1.23_d * serial};
            // The fractions force rounding: for serial 1 a line comes to 0.335 * 9.995 = 3.348325,
            // and the reports agree only if they round alike.
            if (kind.has_lines())
                for (const char* spmc : {"茶杯", "毛巾"})
                    document.lines.push_back({.spmc = spmc,
                                              .quantity = 0.335_d * serial,
                                              .price = 9.995_d,
                                              .unit_cost = 3.3333_d});
            books::save(SQLCA, document);
        }
    unit.commit();
}

TEST_F(JournalTest, TheDailyFiguresAddUpToTheGrossProfitTheSummaryAndTheJournal) {
    add_varied_trade();
    open("w_account_sort");
    // Each summary column is paired with the period it stands for, and the other reports are then
    // asked for that period.
    for (const auto& [column, first, last] : {std::tuple("this_month", QDate(2024, 3, 1), QDate(2024, 3, 31)),
                                              {"last_month", {2024, 2, 1}, {2024, 2, 29}},
                                              {"all_time", {2000, 1, 1}, {2099, 1, 1}}}) {
        SCOPED_TRACE(column);
        const auto report = [&](const QString& window) -> const DataWindow& {
            open(window);
            set_period(window, first, last);
            click(window + ".cb_6");
            return list(window + ".dw_1");
        };
        const auto sum = [](const DataStore& rows, const char* name) { return rows.total(name).number(); };
        const DataWindow& sales = report("w_ware_sales_date");
        const DataWindow& profit = report("w_stock_sales_query_gro");
        EXPECT_EQ(sum(sales, "xssl"), sum(profit, "xssl"));
        EXPECT_EQ(sum(sales, "je_sum"), sum(profit, "xsje"));
        EXPECT_EQ(sum(sales, "je_cha"), sum(profit, "gro_pro"));
        EXPECT_EQ(sum(sales, "je_income"), summary_figure(1, column));

        const DataWindow& days = report("w_report_day_query");
        // Taking the unpaid parts off the totals leaves the cash that moved.
        const Decimal received = sum(days, "je_sumin") - sum(days, "xsje_ys") - sum(days, "income_ys");
        const Decimal paid = sum(days, "je_sumout") - sum(days, "jhje_yf") - sum(days, "outlay_yf");
        EXPECT_EQ(sum(days, "xsje"), sum(sales, "xsje"));
        // Only the net is compared, because the daily report counts a refund as money out and the
        // summary as less money in: the example's refund of 4 makes figure 1 -4 there, but is 10 -
        // 6 on the outgoing side here.
        EXPECT_EQ(received - paid, summary_figure(6, column) - summary_figure(14, column));
        EXPECT_EQ(days.row(days.row_count()).number("je_cha"), summary_figure(15, column));
        EXPECT_EQ(sum(days, "je_cred"), summary_figure(16, column));
        EXPECT_EQ(sum(days, "je_debt"), summary_figure(17, column));

        set_period(journal, first, last);
        query(by_income);
        // compute_2 carries full amounts and paid only the cash, so they match the daily totals
        // before and after the unpaid parts are taken off.
        EXPECT_EQ(sum(list(visible_list()), "compute_2"), sum(days, "je_sumin"));
        EXPECT_EQ(sum(list(visible_list()), "paid"), received);
        query(by_expense);
        EXPECT_EQ(sum(list(visible_list()), "compute_3"), sum(days, "je_sumout"));
        EXPECT_EQ(sum(list(visible_list()), "paid"), paid);
    }
}

}  // namespace
}  // namespace ledgerbox
