/*
 * Carries data between a list row and a document without lines, and leads the operator to the cell
 * that a fault concerns. Both ways of choosing a party, Enter and the button, share the same two
 * callbacks: one reads the typed name, the other moves on to the amount.
 */
#include "entry/account_fields.h"

#include "entry/entry_window.h"
#include "entry/picking.h"

namespace ledgerbox {
namespace {

// Keeps a reference and reads the cell when called, so the list has to outlive the callback.
std::function<QString()> typed_party(const DataWindow& list) {
    return [&list] { return list.current().text("khmc"); };
}

Handler on_to_amount(DataWindow& list) {
    return [&list] { list.go_to(list.current_row(), "amount"); };
}

}  // namespace

void read_account_fields(Row row, books::Document& document) {
    document.khmc = party_name(row.text("khmc"), document.khmc);
    document.rq = Moment(row.moment("rq").date(), document.rq.time());
    document.amount = row.number("amount");
    document.demo = row.text("demo");
}

void point_out_in(DataWindow& list, int row, const books::Fault& fault) {
    using enum books::Field;
    // A fault in a field without a column of its own here is shown at the amount.
    const QString column = fault.field == Party  ? "khmc"
                           : fault.field == Date ? "rq"
                           : fault.field == Paid ? "paid"
                                                 : "amount";
    const bool is_form = list.definition().form_columns > 0;
    // A form has a single row, so the message leaves its number out, while the cursor still needs
    // the real one.
    complain(list.columns()[list.column_index(column)].caption, fault.complaint, is_form ? 0 : row);
    list.go_to(row, column);
}

void enter_party_cell(Window& window, DataWindow& list) {
    enter_party(window, typed_party(list), on_to_amount(list));
}

void pick_party_cell(Window& window, DataWindow& list) {
    if (!list.accept_text()) return;
    list.go_to(list.current_row(), "khmc");
    pick_party(window, typed_party(list), on_to_amount(list));
}

}  // namespace ledgerbox
