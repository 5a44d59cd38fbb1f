/*
 * Times the queries over past documents, four windows that list documents and four that list
 * goods. Each window is queried for the whole period first, and values from that result then
 * narrow a second query, so the filters are tried with names that occur in the books. The document
 * lists also have one document deleted and restored in between.
 */
#include "books/document.h"
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

// Deletes the current document through the window, and puts it back for the later stops.
void delete_and_restore(Tour& tour, const QString& window) {
    const QString bh = driver::list(window + ".dw_1").current().text("bh");
    // Must be loaded before the click, which removes it from the books.
    books::Document document = books::load(SQLCA, bh).value();
    tour.desktop.answers = {Answer::Yes};
    tour.query(window + ".dw_1", "cb_4", "deleted");
    // The bare row brings the old number back first, and save() then writes the document under it.
    SQLCA.execute("INSERT INTO document (bh, types, rq) VALUES (?, ?, ?)", {bh, document.types, document.rq});
    books::save(SQLCA, document);
}

void visit_document_list(Tour& tour, const QString& window) {
    tour.time(window + ".open", [&] { tour.open(window); });
    tour.query(window + ".dw_1", "cb_6");
    const DataWindow& documents = driver::list(window + ".dw_1");
    // An empty list still gets its picture, but offers no document for the steps below.
    if (documents.row_count() == 0) return tour.picture(window);

    const int middle = (documents.row_count() + 1) / 2;
    tour.measure(window + ".dw_2", [&] { driver::click_cell(window + ".dw_1", middle); });
    tour.picture(window);
    // Copied before the deletion and the queries, which change the rows that `documents` refers
    // to.
    const QString party = documents.current().text("khmc");
    delete_and_restore(tour, window);
    driver::fill_in(window + ".ddlb_1", party);
    tour.query(window + ".dw_1", "cb_6", "party");
}

void visit_goods_query(Tour& tour, const QString& window) {
    tour.time(window + ".open", [&] { tour.open(window); });
    tour.query(window + ".dw_1", "cb_4");
    tour.picture(window);

    const Row first = driver::list(window + ".dw_1").current();
    // Also taken now, because the next query replaces the rows.
    const QString party = first.text("khmc");
    // Only the end of the name, so 茉莉花茶 is searched for as 花茶 and the query has to match part of a
    // name.
    driver::fill_in(window + ".ddlb_1", first.text("spmc").right(2));
    tour.query(window + ".dw_1", "cb_4", "goods");
    // Not all of these windows have this second filter.
    if (driver::window(window).control<QWidget>("ddlb_2")) {
        driver::fill_in(window + ".ddlb_2", party);
        tour.query(window + ".dw_1", "cb_4", "party");
    }
    tour.picture(window, "narrowed");
    tour.print(window, "cb_2");
}

const Stop document_lists("queries_by_document", [](Tour& tour) {
    for (const char* window : {"w_ware_sales_query_dj", "w_ware_stock_query_dj", "w_ware_sales_reback_dj",
                               "w_ware_stock_reback_dj"})
        visit_document_list(tour, window);
});

const Stop goods_queries("queries_by_goods", [](Tour& tour) {
    for (const char* window :
         {"w_ware_sales_query", "w_ware_stock_query", "w_ware_sales_reback_h", "w_ware_stock_reback_h"})
        visit_goods_query(tour, window);
});

}  // namespace
}  // namespace ledgerbox::tour
