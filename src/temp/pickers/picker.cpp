/*
 * Lists the rows that match a search key and hands the chosen one to the window that opened the
 * dialog. Double click and the primary button both lead to take, which closes the dialog only if
 * the derived class's write accepts the row.
 */
#include "temp/pickers/picker.h"

#include "finance/globals.h"

namespace ledgerbox {

DataWindow* callers_list(const QString& caller_key) {
    const Window* caller = find_window(caller_key);
    return caller ? caller->control<DataWindow>(entry_list) : nullptr;
}

Picker::Picker(const QString& class_name, const QString& title, ListDefinition list)
    : Window(class_name, title, Kind::Dialog), dw_1(make<DataWindow>("dw_1", std::move(list))) {
    resize(920, 500);
    body().addWidget(&dw_1, 1);
    dw_1.on_double_click([this](Row row) { take(row); });
    primary(add_button("cb_1", "选用(&S)", "ok", [this] { take(dw_1.current()); }));
    add_close_button("cb_2", "取消(&C)");
}

void Picker::add_keyword_box(const QString& prefix, const QString& placeholder) {
    auto& sle_1 = make<LineEdit>("sle_1");
    sle_1.setPlaceholderText(placeholder);
    sle_1.setMinimumWidth(320);
    auto* label = new QLabel("关键字(&K)");
    label->setBuddy(&sle_1);
    add_criterion({}, *label);
    add_criterion({}, sle_1);
    sle_1.on_modified([this, &sle_1, prefix](bool) {
        // An emptied box keeps the rows already listed. Prefix "%" and the text "ab" search for
        // "%ab%".
        if (!sle_1.text().isEmpty()) dw_1.retrieve(SQLCA, {prefix + sle_1.text() + u'%'});
    });
    sle_1.on_enter([this] {
        if (dw_1.row_count() > 0) dw_1.setFocus();
    });
}

void Picker::open() {
    dw_1.retrieve(SQLCA, {gstr_find.search_key});
    dw_1.setFocus();
}

void Picker::take(Row row) {
    // write comes last, so it sees neither a null row nor an edit that the list refused.
    if (row && dw_1.accept_text() && write(row)) close();
}

}  // namespace ledgerbox
