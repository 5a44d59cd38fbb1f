#pragma once

#include "platform/ui/data_window.h"

namespace ledgerbox {

// The barcodes of one goods item, typed or scanned one after another into an empty last row.
class BarcodeEntry : public DataWindow {
public:
    // `counted` runs after every Enter.
    explicit BarcodeEntry(Handler counted);

    void append_entry_row();
    // Of all rows but the last.
    QString count_text() const;
};

}  // namespace ledgerbox
