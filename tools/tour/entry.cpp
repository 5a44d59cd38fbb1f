/*
 * Enters documents as an operator would. The first stop fills a sale by way of the lookup windows
 * and the barcode window, then saves, prints, changes and deletes it; the second opens the entry
 * windows empty and, where the books have a document of the kind, again with the latest one.
 * Customer, barcodes and document numbers are looked up in the books, so the same steps work on
 * different books. pick() and scan() need w_ware_sales to be open.
 */
#include "books/kinds.h"
#include "finance/globals.h"
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

using namespace driver;

constexpr auto goods_picker = "w_ware_stock_spmc_find";

// The busiest customer and the best-selling goods make the lookups work hardest.
QString busiest_customer() {
    return SQLCA
        .value(Type::Text, "SELECT khmc FROM document WHERE types = ? GROUP BY khmc ORDER BY count(*) DESC",
               {books::sale})
        .text();
}

QStringList busiest_barcodes() {
    // A barcode ranks by the line_count of its goods, added up over their rows in stock: rows with
    // 30 and 12 count as 42. The limit matches the 100 lines that scan() fills.
    return SQLCA.texts(R"(
        SELECT sptm FROM goods_barcode JOIN stock USING (spmc)
        GROUP BY sptm ORDER BY sum(line_count) DESC LIMIT 100)");
}

QString latest(const QString& types) {
    return SQLCA.value(Type::Text, "SELECT bh FROM document WHERE types = ? ORDER BY rq DESC", {types})
        .text();
}

void pick(Tour& tour, const QString& picker, const QString& button) {
    tour.measure(picker + ".dw_1", [&] { click("w_ware_sales." + button); });
    // The picker may be closed again by the time the click has been handled, and then there is no
    // cb_1 to press.
    if (!is_open(picker)) return;
    tour.picture(picker);
    tour.time(picker + ".pick", [&] { click(picker + ".cb_1"); });
}

void scan(Tour& tour, const QStringList& barcodes) {
    click("w_ware_sales.cb_10");
    tour.picture("w_sptm_query");
    // Counts on from the lines already there, so a list with 5 lines gets 95 more. With only 30
    // barcodes, index 31 takes barcode 1 again.
    for (int line = list("w_ware_sales.dw_1").row_count(); line < 100; ++line) {
        type(barcodes[line % barcodes.size()]);
        // The barcode is typed beforehand, so the timing covers only the Enter that follows it.
        // Lines are counted from 0 here, which makes the labels scan.2 and scan.100, an almost
        // empty list against a full one.
        if (line == 1 || line == 99)
            tour.time(QString("w_sptm_query.scan.%1").arg(line + 1), [] { type("\n"); });
        else
            type("\n");
    }
    click("w_sptm_query.cb_1");
}

const Stop sale("entry.sale", [](Tour& tour) {
    const QStringList barcodes = busiest_barcodes();
    // Without a barcode, first() and the remainder in scan() would have nothing to work on.
    if (barcodes.isEmpty()) return;
    tour.time("w_ware_sales", [&] { tour.open("w_ware_sales"); });
    pick(tour, "w_gysml_find", "cb_7");
    fill_in("w_ware_sales.sle_1", busiest_customer() + "\n");
    pick(tour, goods_picker, "cb_8");
    fill_in_cell("w_ware_sales.dw_1", 1, "spmc", barcodes.first() + "\n");
    click_cell("w_ware_sales.dw_1", 1);
    pick(tour, "w_ware_stock_sptm_find", "cb_9");
    pick(tour, "w_commod_lsjchoose", "cb_11");
    if (!hides_cost()) pick(tour, "w_commod_cbjchoose", "cb_12");  // costs are not offered otherwise
    scan(tour, barcodes);
    tour.picture("w_ware_sales", "filled");
    tour.desktop.answers = {Answer::Yes};  // should a price be 0
    tour.query("w_ware_sales.dw_1", "cb_1", "saved");
    // If nothing was asked, the answer is still waiting and could be given to a later question.
    tour.desktop.answers.clear();
    tour.picture("w_ware_sales", "saved");

    click("w_ware_sales.cb_5");
    tour.picture("w_printchoose");
    // Has to be set before the click that prints, and is cleared afterwards so that no later
    // printing goes to this file.
    tour.desktop.pdf_file = tour.file("dw_print_sales.pdf");
    click("w_printchoose.cb_1");
    tour.desktop.pdf_file.clear();

    // The number is read from the window that saved the sale, and identifies it for the change and
    // the deletion below.
    const QString bh = control<QLabel>("w_ware_sales.st_2").text();
    tour.open("w_ware_sales_modify", bh);
    fill_in_cell("w_ware_sales_modify.dw_1", 1, "xssl", "2\n");
    tour.query("w_ware_sales_modify.dw_1", "cb_1", "saved");
    // entry.windows comes later by name, and its latest() could otherwise pick this sale instead
    // of one from the books.
    SQLCA.execute("DELETE FROM document WHERE bh = ?", {bh});
});

const Stop windows("entry.windows", [](Tour& tour) {
    // Closes everything after the picture, so the next window opens with no other around.
    const auto visit = [&](const QString& window, const QString& parameter = {}) {
        tour.measure(window + ".dw_1", [&] { tour.open(window, parameter); });
        tour.picture(window);
        discard_all_windows();
    };
    for (const auto& [window, types] : {std::pair<QString, QString>("w_ware_sales", books::sale),
                                        {"w_ware_sales_reback", books::customer_return},
                                        {"w_ware_stock", books::purchase},
                                        {"w_ware_stock_reback", books::supplier_return},
                                        {"w_finance_income", "收回欠款"},
                                        {"w_finance_outlay", "营业费用"}}) {
        visit(window);
        // latest() gives an empty number when there is no document of the kind, and the second
        // visit is then left out. The name is built from the first window's: w_ware_stock leads to
        // w_ware_stock_modify.
        if (const QString bh = latest(types); !bh.isEmpty()) visit(window + "_modify", bh);
    }
    for (const char* window :
         {"w_ware_stock_setvalue", "w_finance_income_setvalue", "w_report_cred_temp", "w_report_debt_temp"})
        visit(window);
});

}  // namespace
}  // namespace ledgerbox::tour
