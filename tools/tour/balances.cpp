/*
 * Takes the tour through the balances and ledgers of receivables and payables, then through the
 * summary. For each side the list of balances is opened and queried first, then the ledger of the
 * party with the most documents, looked up in the books when the stop runs. Each visit opens its
 * window before the queries, pictures and printing that work on it.
 */
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

// The party with the most documents of one kind: its ledger takes longest.
QString busiest_party(const QString& types) {
    return SQLCA
        .value(Type::Text, "SELECT khmc FROM document WHERE types = ?1 GROUP BY khmc ORDER BY count(*) DESC",
               {types})
        .text();
}

// Only the receivables have an export.
void export_if_offered(Tour& tour, const QString& list) {
    // The prefix also matches w_report_cred_group, so balances and ledger are both exported.
    if (list.startsWith("w_report_cred")) tour.export_list(list, "cb_2");
}

void visit_balances(Tour& tour, const QString& window) {
    tour.measure(window + ".dw_1", [&] { tour.open(window); });
    tour.picture(window);
    export_if_offered(tour, window + ".dw_1");
    // Queued before the query, because a question is answered the moment it is shown.
    tour.desktop.answers = {Answer::Yes};
    tour.query(window + ".dw_1", "cb_3", "offset");
    tour.picture(window, "offset");
    tour.query(window + ".dw_1", "cb_3", "period");
}

void visit_ledger(Tour& tour, const QString& window, const QString& party, const QString& print_button) {
    tour.measure(window + ".dw_1", [&] { tour.open(window, party); });
    // Rows count from 1, so a ledger without a sale or purchase skips the click that times dw_2.
    const int goods_document = driver::list(window + ".dw_1").find_row("types = '销售' or types = '进货'");
    if (goods_document > 0)
        tour.measure(window + ".dw_2", [&] { driver::click_cell(window + ".dw_1", goods_document); });
    tour.picture(window);
    export_if_offered(tour, window + ".dw_1");
    tour.query(window + ".dw_1", "cb_3", "period");
    tour.query(window + ".dw_3", "cb_1");
    export_if_offered(tour, window + ".dw_3");
    tour.picture(window, "statement");
    tour.print(window, print_button);
}

const Stop balances("balances", [](Tour& tour) {
    visit_balances(tour, "w_report_cred_group");
    visit_ledger(tour, "w_report_cred", busiest_party("销售"), "cb_7");
    visit_balances(tour, "w_report_debt_group");
    visit_ledger(tour, "w_report_debt", busiest_party("进货"), "cb_2");

    // Running expenses tend to go to a single name, which outgrows every supplier.
    const QString expenses = busiest_party("营业费用");
    // The same window was timed for a supplier above; the extra label marks this second round.
    tour.measure(
        "w_report_debt.dw_1", [&] { tour.open("w_report_debt", expenses); }, "expenses");
    tour.query("w_report_debt.dw_3", "cb_1", "expenses");
});

const Stop summary("balances summary", [](Tour& tour) {
    tour.measure("w_account_sort.dw_1", [&] { tour.open("w_account_sort"); });
    tour.picture("w_account_sort");
    tour.print("w_account_sort", "cb_2");
});

}  // namespace
}  // namespace ledgerbox::tour
