#pragma once

#include "finance/globals.h"
#include "platform/ui/data_window.h"
#include "platform/ui/window.h"

namespace ledgerbox {

// A page that is one list of records. Edits and deletions wait in the list until it is saved.
class CatalogueWindow : public Window {
public:
    CatalogueWindow(const QString& class_name, const ListDefinition& list);

protected:
    void add_delete_button(const QString& name);
    void add_find_button(const QString& name);
    void add_print_button(const QString& name);

    // For goods and barcodes.
    void apply_hide_cost() { dw_1.set_visible("spjj", !hides_cost()); }
    bool renumber_and_save();
    // Stores the list and runs `tidy` in one unit of work, then reads the list again.
    [[nodiscard]] bool save_and_tidy(const Handler& tidy);
    // Goes to the first value that is there twice, and names it in place of the message's "%1".
    void report_repeat(const QString& column, const QString& message);

    DataWindow& dw_1;
};

}  // namespace ledgerbox
