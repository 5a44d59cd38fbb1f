/*
 * Shows the documents of one kind that meet the period and party criteria, and below them the
 * lines of the current one. The query fills the upper list, and a click refills the lower one by
 * the document's number. Changing and deleting act on the current row and are left to the document
 * commands. After a query the criteria and the database revision are noted, so that a deletion can
 * tell whether the list still holds or has to be read again.
 */
#include "finance/documents/document_list_window.h"

#include <QApplication>

#include "books/names.h"
#include "books/reports/document_lines.h"
#include "books/reports/document_list.h"
#include "finance/documents/document_slip.h"
#include "finance/documents/line_fill.h"

namespace ledgerbox {

DocumentListWindow::DocumentListWindow(const QString& name, const DocumentListTerms& terms)
    : ReportWindow(name, terms.title),
      terms_(terms),
      kind_(books::kind(terms.types)),
      ddlb_1(make<DropDown>("ddlb_1", DropDown::Kind::Filter)),
      dw_1(add_view("dw_1", books::documents_of_kind(kind_), 4)),
      dw_2(add_list("dw_2", is_sales_side(kind_.types) ? books::sale_lines() : books::purchase_lines(), 3)) {
    add_period();
    add_criterion(books::party_flag(kind_), ddlb_1);
    add_query_button("cb_6", [this] { wf_query_documents(); });

    add_button("cb_3", "修改(&M)", "edit", [this] { wf_open_document(); });
    add_button("cb_4", "删除(&D)", "delete", [this] { wf_delete_document(); });
    add_button("cb_2", "打印单据(&P)", "print", [this] { ask_to_print(); });
    add_close_button("cb_5");
    add_hint_line();

    dw_1.on_click([this](Row document) { wf_show_lines(document); });
    dw_1.on_double_click([this](Row) { wf_open_document(); });
    on("printa4", [this] { printa4(); });
}

void DocumentListWindow::add_hint_line() {
    HintLine& st_4 = add_hint("st_4", terms_.hint);
    st_4.blink();
    if (terms_.hinted_control.isEmpty()) return;
    // The label is the context of the connection, so Qt drops the connection with it and the
    // captured reference does not dangle. Focus inside the named control counts too, and nothing
    // here sets the first hint back.
    connect(qApp, &QApplication::focusChanged, &st_4,
            [&st_4, hinted = control<QWidget>(terms_.hinted_control), text = terms_.focus_hint](
                QWidget*, QWidget* focused) {
                if (hinted->isAncestorOf(focused)) st_4.setText(text);
            });
}

void DocumentListWindow::open() {
    if (hides_cost()) hide_costs();
    ddlb_1.set_items(books::dw_clientml_flag(SQLCA, books::party_flag(kind_)));
    ddlb_1.setFocus();
}

void DocumentListWindow::hide_costs() {
    // On the sales side the cost is a column of its own; on the purchase side the price is itself
    // the cost, so price and amount both go.
    if (is_sales_side(kind_.types)) return dw_2.set_visible("xscb", false);
    for (const char* column : {"spjj", "ysje"}) dw_2.set_visible(column, false);
    // The amount of a document with one line would give its price away.
    for (const char* column : {"amount", "paid", "unpaid"}) dw_1.set_visible(column, false);
}

Arguments DocumentListWindow::criteria() const {
    return {kind_.types, period().start, period().end, ddlb_1.text()};
}

bool DocumentListWindow::is_up_to_date() const {
    return listed_criteria_ == criteria() && listed_revision_ == SQLCA.revision();
}

void DocumentListWindow::start_on_fresh_list() {
    listed_criteria_ = criteria();
    listed_revision_ = SQLCA.revision();
    dw_1.set_current_row(1);
    dw_2.reset();
    wf_show_lines(dw_1.current());
}

void DocumentListWindow::wf_query_documents() {
    dw_2.reset();
    dw_1.retrieve(SQLCA, criteria());
    start_on_fresh_list();
}

void DocumentListWindow::wf_show_lines(Row document) {
    if (document) dw_2.retrieve(SQLCA, {document.text("bh")});
}

void DocumentListWindow::wf_open_document() { modify_document(dw_1.current()); }

void DocumentListWindow::wf_delete_document() {
    // Asked before deleting, since the deletion may itself move the revision and make a current
    // list look stale.
    const bool was_up_to_date = is_up_to_date();
    if (!delete_document(dw_1.current(), terms_.deletion)) return;
    if (!was_up_to_date) return wf_query_documents();
    // A new query would read years of documents again, only to find this one missing.
    dw_1.discard_row(dw_1.current_row());
    start_on_fresh_list();
}

void DocumentListWindow::ask_to_print() {
    if (!dw_1.current()) return;
    // Kept in a member because `printa4` takes no argument and can also be called through the
    // event of that name.
    is_bh = dw_1.current().text("bh");
    if (!ask("", "是否打印选中单据 " + is_bh + " ？", Icon::Exclamation)) return;
    if (terms_.chooses_print_format)
        open_window("w_printchoose", class_name());
    else
        printa4();
}

void DocumentListWindow::printa4() { print_document(is_bh, prices_for_operator(kind_.types)); }

}  // namespace ledgerbox
