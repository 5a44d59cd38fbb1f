/*
 * Times the journal of documents in its several views, and the two daily reports with the windows
 * that open from their rows. In the journal all steps share one open window, so each works on the
 * view that the last query_view() chose. Documents deleted on the way are loaded first and saved
 * again afterwards, which keeps the books nearly as they were for later stops.
 */
#include "books/document.h"
#include "finance/documents/document_kinds.h"
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

const QString journal_window = "w_report_in_ex";

// The view is chosen before the button is pressed, and `list` has to be the one that this view
// fills, such as dw_2 for 按客户名称显示. An empty label leaves the file names without a suffix.
void query_view(Tour& tour, const QString& view, const QString& list, const QString& label) {
    driver::choose(journal_window + ".ddlb_1", view);
    tour.query(journal_window + "." + list, "cb_1", label);
    tour.picture(journal_window, label);
}

// The last document of the list, which is then put back under a new number.
void time_deletion(Tour& tour, const QString& path) {
    DataWindow& list = driver::list(path);
    list.set_current_row(list.row_count());
    // Loaded while it still exists, since this copy is all that the document can be restored from.
    auto document = books::load(SQLCA, list.current().text("bh"));
    // Documents whose kind has a cash of 0 are left alone.
    if (!document || books::kind(document->types).cash == 0) return;
    tour.desktop.answers = {Answer::Yes};
    tour.time(path + ".delete", [] { driver::click(journal_window + ".cb_3"); });
    // With its number empty, the document gets a new one from save().
    document->bh.clear();
    books::save(SQLCA, *document);
}

// A double-click on the middle row, until the document stands in its own window; which is then closed.
void time_opening(Tour& tour, const QString& path) {
    const DataWindow& list = driver::list(path);
    // Rows count from 1, so 7 rows give row 4, 8 rows also give 4, and a single row gives 1. An
    // empty list gives 0, for which no row is read.
    const int middle = (list.row_count() + 1) / 2;
    const auto access = middle > 0 ? access_to(list.row(middle).text("types")) : std::nullopt;
    // Some types may have no window to open, and then there is nothing to time.
    if (!access) return;
    tour.time(path + ".open_document", [&] { driver::double_click_cell(path, middle); });
    driver::click(access->modify_window + ".cb_2");
}

const Stop journal("journal", [](Tour& tour) {
    tour.open(journal_window);
    query_view(tour, "按单据日期显示", "dw_1", {});
    time_opening(tour, journal_window + ".dw_1");
    tour.time(journal_window + ".dw_1.100_pages_down", [] {
        // All presses are timed as one action: 800 ms printed means 8 ms a page.
        for (int page = 0; page < 100; ++page) driver::press(Qt::Key_PageDown);
    });
    time_deletion(tour, journal_window + ".dw_1");

    query_view(tour, "按客户名称显示", "dw_2", "parties");
    if (const DataWindow& parties = driver::list(journal_window + ".dw_2"); parties.row_count() > 0) {
        // Finds the row whose djsl equals the highest of all rows: with 3, 9 and 5 it is row 2.
        const int busiest = parties.find_row("djsl = max(djsl for all)");
        tour.measure(journal_window + ".dw_3",
                     [&] { driver::double_click_cell(journal_window + ".dw_2", busiest); });
        tour.picture(journal_window, "party");
    }

    query_view(tour, "按费用项目显示", "dw_10", "expenses");
    // Fills the same list as the expenses did, so only the labels keep their files apart.
    query_view(tour, "按收入项目显示", "dw_10", "income");
    tour.measure(
        journal_window + ".dw_10", [] { driver::choose(journal_window + ".ddlb_2", "销售"); }, "item");
    // Works on the rows left by the choice of 销售 just above.
    time_deletion(tour, journal_window + ".dw_10");
});

const Stop daily("journal_daily", [](Tour& tour) {
    for (const auto& [report, filter_button] :
         {std::pair<QString, QString>{"w_report_day_query", "cb_3"}, {"w_ware_sales_date", "cb_1"}}) {
        tour.open(report);
        tour.query(report + ".dw_1", "cb_6");
        tour.picture(report);
        tour.print(report, "cb_2");
        // With no row there is no day to open, and the loop goes on to the next report.
        if (driver::list(report + ".dw_1").row_count() == 0) continue;

        const QString day = report + "_mx";
        tour.measure(day + ".dw_1", [&] { driver::double_click_cell(report + ".dw_1", 1); });
        tour.picture(day);
        tour.print(day, "cb_2");
        // Takes a party that is in the day's list, so the narrowed query has something to find.
        driver::fill_in(day + ".ddlb_1", driver::list(day + ".dw_1").current().text("khmc"));
        tour.query(day + ".dw_1", filter_button, "party");
    }
});

}  // namespace
}  // namespace ledgerbox::tour
