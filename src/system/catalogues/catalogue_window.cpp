/*
 * Builds a page around one list and supplies the buttons and the two ways of saving that catalogue
 * windows share. renumber_and_save changes the numbers in the list and then stores it, while
 * save_and_tidy stores first and lets the caller work on the stored records. Both return false
 * without saving if the text being edited is not accepted.
 */
#include "system/catalogues/catalogue_window.h"

#include "books/catalogues/upkeep.h"
#include "platform/ui/pages.h"

namespace ledgerbox {

CatalogueWindow::CatalogueWindow(const QString& class_name, const ListDefinition& list)
    : Window(class_name, list.title, Kind::Page), dw_1(make<DataWindow>("dw_1", list)) {
    body().addWidget(&dw_1);
}

void CatalogueWindow::add_delete_button(const QString& name) {
    add_button(name, "删除(&D)", "delete", [this] { dw_1.delete_row(dw_1.current_row()); });
}

void CatalogueWindow::add_find_button(const QString& name) {
    add_button(name, "查找(&F)", "find", [this] {
        dw_1.setFocus();  // so that the keys act on the row found
        open_window("w_query_khmc", class_name());
    });
}

void CatalogueWindow::add_print_button(const QString& name) {
    add_button(name, "打印(&P)", "print", [this] {
        // Accepting the text first brings an edit still in progress into the printed list.
        if (require_right(Right::system_maintenance_right, "") && dw_1.accept_text()) print(dw_1);
    });
}

bool CatalogueWindow::renumber_and_save() {
    if (!dw_1.accept_text()) return false;
    // Comes before the save, so that the new numbers are stored together with the edits.
    books::renumber(dw_1);
    return try_save([this] { dw_1.save(SQLCA); });
}

bool CatalogueWindow::save_and_tidy(const Handler& tidy) {
    return dw_1.accept_text() && try_save([&] {
               dw_1.save(SQLCA);
               tidy();
               // `tidy` changes the records behind the list's back, so without this the list would
               // go on showing the old ones.
               dw_1.retrieve(SQLCA);
           });
}

void CatalogueWindow::report_repeat(const QString& column, const QString& message) {
    // When no value is repeated the row is empty, and the cursor stays where it is.
    const Row repeated = dw_1.row(books::first_repeated_row(dw_1, column));
    if (!repeated) return;
    dw_1.go_to(repeated.index(), column);
    message_box("提示", message.arg(repeated.text(column)));
}

}  // namespace ledgerbox
