/*
 * Turns Enter into a move to the next barcode row, adding a row when the current one is the last.
 */
#include "finance/catalogues/barcode_entry.h"

#include "books/catalogues/barcodes.h"

namespace ledgerbox {

BarcodeEntry::BarcodeEntry(Handler counted) : DataWindow(books::dw_commod_sptm_temp()) {
    on_enter([this, counted = std::move(counted)] {
        if (current_row() == row_count())
            append_entry_row();
        else
            set_current_row(current_row() + 1);
        // Runs after the move, so count_text already sees a new row: Enter on row 3 of 3 adds row
        // 4, and the text says 3.
        counted();
    });
}

void BarcodeEntry::append_entry_row() { set_current_row(insert_row()); }

QString BarcodeEntry::count_text() const { return QString("当前共  %1  行条形码").arg(row_count() - 1); }

}  // namespace ledgerbox
