/*
 * Walks through the catalogue windows for goods, barcodes, parties and operators, and at the end
 * through the initialisation of the books. Constructing a Stop only enters its lambda in
 * Stop::all(); the windows open later, when the tour goes through that map. The goods and parties
 * stops share rename_and_back(), which needs its catalogue window to be open already.
 */
#include "finance/globals.h"
#include "platform/ui/pages.h"
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

using namespace driver;

// Gives the catalogue's busiest record a new name through all documents, and then its own again.
void rename_and_back(Tour& tour, const QString& modify_button, const QString& name_field,
                     const QString& table, const QString& column) {
    // Both windows come from the part of a path before the dot: "w_spmc_temp.ddlb_3" gives the
    // dialog "w_spmc_temp", and "w_commod.cb_7" gives the list "w_commod.dw_1".
    const QString dialog = name_field.section(u'.', 0, 0);
    DataWindow& records = list(modify_button.section(u'.', 0, 0) + ".dw_1");
    if (records.row_count() == 0) return;
    const QString busiest =
        QString("SELECT %1 FROM %2 GROUP BY 1 ORDER BY count(*) DESC LIMIT 1").arg(column, table);
    // find_row() takes an expression, so the name found by the query goes into it as a quoted
    // literal.
    records.set_current_row(
        records.find_row(column + " = " + quoted(SQLCA.value(Type::Text, busiest.toStdString()).text())));
    const QString name = records.current().text(column);

    // A record named 茶 becomes 茶（改） in the first pass and 茶 in the second. Both passes use the
    // same labels, so each timing is printed twice.
    for (const QString& new_name : {name + "（改）", name}) {
        tour.time(dialog + ".open", [&] { click(modify_button); });
        // A second picture would have the same file name and replace the first.
        if (new_name != name) tour.picture(dialog);
        fill_in(name_field, new_name);
        tour.desktop.answers = {Answer::Yes};
        tour.time(dialog + ".rename", [&] { click(dialog + ".cb_1"); });
    }
}

const Stop goods("catalogues: goods", [](Tour& tour) {
    tour.measure("w_commod.dw_1", [&] { tour.open("w_commod"); });
    tour.picture("w_commod");
    rename_and_back(tour, "w_commod.cb_7", "w_spmc_temp.ddlb_3", "document_line", "spmc");
    // The goods reach the next window through this global, which therefore has to be set before
    // the window opens.
    gstr_find.search_key = list("w_commod.dw_1").current().text("spmc");
    tour.open("w_sptm_temp", "货品目录");
    tour.picture("w_sptm_temp");
    press(Qt::Key_Escape);

    click("w_commod.cb_1");
    tour.picture("w_spmc_temp", "new");
    tour.time("w_spmc_temp.ddlb_3", [] { press(Qt::Key_F4); });
    control<DropDown>("w_spmc_temp.ddlb_3").hidePopup();
    click("w_spmc_temp.cb_2");
    click("w_commod.cb_6");
    tour.picture("w_query_khmc");
    tour.time("w_query_khmc.search", [] { press(Qt::Key_Return); });

    // A duplicate at the top makes the save, and then the merge, renumber every record.
    DataWindow& records = list("w_commod.dw_1");
    // Read before the insertion, which moves this record down to row 2.
    const Value name = records.item(1, "spmc");
    records.set_item(records.insert_row(1), "spmc", name);
    tour.query("w_commod.dw_1", "cb_3", "save");
    tour.query("w_commod.dw_1", "cb_5", "merge");
});

const Stop barcodes("catalogues: barcodes", [](Tour& tour) {
    tour.measure("w_spmc_modify.dw_1", [&] { tour.open("w_spmc_modify"); });
    tour.picture("w_spmc_modify");
    tour.query("w_spmc_modify.dw_1", "cb_5", "check");
});

const Stop parties("catalogues: parties", [](Tour& tour) {
    tour.measure("w_gysml_modify.dw_1", [&] { tour.open("w_gysml_modify"); });
    tour.picture("w_gysml_modify");
    rename_and_back(tour, "w_gysml_modify.cb_1", "w_khmc_temp.ddlb_2", "document", "khmc");
    tour.measure(
        "w_gysml_modify.dw_1", [] { choose("w_gysml_modify.ddlb_1", "供货商"); }, "suppliers");
    // Made straight from the list, without a print button or the desktop's pdf_file.
    Pages(list("w_gysml_modify.dw_1")).save_pdf(tour.file("w_gysml_modify.pdf"));
});

const Stop operators("catalogues: operators", [](Tour& tour) {
    tour.measure("w_emp_user.dw_1", [&] { tour.open("w_emp_user"); });
    tour.picture("w_emp_user");
    press(Qt::Key_2, Qt::AltModifier);
    const DataWindow& names = list("w_emp_user.dw_1");
    choose("w_emp_user.ddlb_1", names.row(names.row_count()).text("empname"));
    tour.picture("w_emp_user", "rights");
});

// Its name makes it the last stop, since it empties the tour's copy of the books.
const Stop initialisation("~initialisation", [](Tour& tour) {
    tour.open("w_system");
    tour.picture("w_system");
    // Both answers must be waiting before the click, because the questions come up while it is
    // being handled.
    tour.desktop.answers = {Answer::Yes, Answer::Yes};
    tour.time("w_system.initialise", [] { click("w_system.cb_2"); });
});

}  // namespace
}  // namespace ledgerbox::tour
