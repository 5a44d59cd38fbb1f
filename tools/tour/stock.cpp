/*
 * Times the stock reports and the lists that open from their rows. The stops follow one pattern:
 * open a window, query it, take its picture, and choose another view that fills a second list in
 * the same window. drill_down() then goes one level deeper from the first row and returns to the
 * report.
 */
#include "books/names.h"
#include "finance/globals.h"
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

// Double-clicks the first row, if there is one, and measures the list that this opens.
void drill_down(Tour& tour, const QString& from, const QString& into, const QString& view = {}) {
    if (driver::list(from).row_count() == 0) return;
    tour.measure(
        into, [&] { driver::double_click_cell(from, 1); }, view);
    // "w_stock_sales_spmc.dw_3" belongs to the window w_stock_sales_spmc, which is the one to
    // picture and to close.
    const QString window = into.section(u'.', 0, 0);
    tour.picture(window, view);
    // Closes this window alone, since the caller may go on working in the report below it.
    driver::window(window).close();
}

const Stop overview("stock overview", [](Tour& tour) {
    const QString window = "w_stock_sales_group";
    tour.open(window);
    tour.query(window + ".dw_1", "cb_1");
    tour.picture(window);
    drill_down(tour, window + ".dw_1", "w_stock_sales_spmc.dw_1");
    driver::choose(window + ".ddlb_1", "按商品明细查询");
    // The same button now fills dw_2, so that is the list to measure.
    tour.query(window + ".dw_2", "cb_1");
    tour.picture(window, "detail");
    drill_down(tour, window + ".dw_2", "w_stock_sales_spmc.dw_3", "detail");
});

const Stop queries("stock queries", [](Tour& tour) {
    for (const QString window : {"w_stock_sales_query_mdmc", "w_stock_sales_query_spmc"}) {
        tour.time(window + ".open", [&] { tour.open(window); });
        // Only this one of the two windows gets a warehouse before its query.
        if (window.endsWith("mdmc")) driver::choose(window + ".ddlb_1", books::main_warehouse);
        tour.query(window + ".dw_1", "cb_5");
        tour.picture(window);
    }
});

const Stop gross_profit("stock gross profit", [](Tour& tour) {
    const QString window = "w_stock_sales_query_gro";
    tour.open(window);
    tour.query(window + ".dw_1", "cb_6");
    tour.picture(window);
    driver::choose(window + ".ddlb_1", "按客户查询");
    // As in the overview, the chosen view has its own list, and the button stays the same.
    tour.query(window + ".dw_2", "cb_6");
    tour.picture(window, "customers");
    if (!hides_cost()) tour.time(window + ".sort", [&] { driver::click(window + ".cb_3"); });  // by profit
});

const Stop movement("stock movement", [](Tour& tour) {
    const QString window = "w_stock_sales_query";
    tour.open(window);
    tour.query(window + ".dw_1", "cb_6");
    tour.picture(window);
    // The goods that sells most has the longest history, and so the slowest drill-down.
    driver::list(window + ".dw_1").sort("xssl D");
    drill_down(tour, window + ".dw_1", "w_stock_sales_spmc_mdmc.dw_1");
    // That drill-down has left its goods in gstr_find.
    tour.measure(
        "w_stock_sales_spmc.dw_1", [&] { tour.open("w_stock_sales_spmc", "名称"); }, "longest");
});

}  // namespace
}  // namespace ledgerbox::tour
