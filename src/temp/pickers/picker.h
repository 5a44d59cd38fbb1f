#pragma once

#include "finance/documents/line_fill.h"
#include "platform/ui/data_window.h"
#include "platform/ui/window.h"

namespace ledgerbox {

// The line list, entry form or catalogue of the open window that a caller key names, or null.
DataWindow* callers_list(const QString& caller_key);

// Lists what matches gstr_find.search_key, and writes the row that the operator takes straight into
// the window that opened it. The parameter is that window's class name.
class Picker : public Window {
protected:
    Picker(const QString& class_name, const QString& title, ListDefinition list);

    const QString& caller_key() const { return parameter(); }
    // False when the caller is none that this picker serves, or is gone: the picker then stays open.
    virtual bool write(Row chosen) = 0;

    // Searches anew, for the keyword between `prefix` and "%".
    void add_keyword_box(const QString& prefix, const QString& placeholder);
    void open() override;

    DataWindow& dw_1;

private:
    void take(Row row);
};

}  // namespace ledgerbox
