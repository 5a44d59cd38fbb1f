/*
 * Checks and keeps how a sheet is shown, then writes it out as binary records. Each setter refuses
 * bad input before it assigns anything, so a refused call leaves the earlier view in place.
 * Freezing and thawing fill the same optional, so the later call wins, and both store functions
 * read it.
 */
#include "xls/writer/sheet/sheet_view.h"

namespace ledgerbox::xls {

int SheetView::of_set_zoom(int percent) {
    if (percent < 10 || percent > 400) return reporter_.refuse("Zoom factor outside range: 10-400");
    zoom_ = percent;
    return 1;
}

int SheetView::of_set_selection(int first_row, int first_col, int last_row, int last_col) {
    const Range range = Range::between(first_row, first_col, last_row, last_col);
    if (reporter_.refuses(range)) return -1;
    selection_ = {first_row, first_col, range};
    return 1;
}

int SheetView::of_freeze_panes(int rows, int columns, std::optional<int> top_row,
                               std::optional<int> left_col) {
    // A missing scroll position falls back to the split: with 2 rows and 1 column frozen, the
    // moving part starts at row 2, column 1.
    const n_xls_panes panes{true, columns, rows, top_row.value_or(rows), left_col.value_or(columns)};
    if (reporter_.refuses(Range::between(rows, columns, panes.top_row, panes.left_col))) return -1;
    panes_ = panes;
    return 1;
}

int SheetView::of_thaw_panes(double y, double x, int top_row, int left_col) {
    if (reporter_.refuses(Range::cell(top_row, left_col))) return -1;
    // The cap comes before the cast, so a huge value cannot overflow the int, and zero, negatives
    // and NaN give 0. With y = 30 the split lies at 20 * 30 + 255 = 855.
    const auto twips = [](double value) { return value > 0 ? int(std::min(value, 32767.0)) : 0; };
    // The constant terms are the row and column headings.
    panes_ = {false, twips(113.879 * x + 390), twips(20 * y + 255), top_row, left_col};
    return 1;
}

void SheetView::store_window(n_xls_data& out, bool gridlines) const {
    constexpr int always = 0x04B4;  // headings, zeros, outline symbols, automatic grid colour
    constexpr int grid_color = 64;
    const bool frozen = panes_ && panes_->frozen;
    // A selected, frozen sheet with gridlines gets 0x04B4 | 2 | 8 | 0x200 = 0x06BE.
    const int options = always | gridlines << 1 | frozen << 3 | selected_ << 9;
    out << Record(RecordId::window2).u16(options, 0, 0, grid_color, 0, 0, 0).u32(0);
    if (zoom_ != 100) out << Record(RecordId::scl).u16(zoom_, 100);
}

void SheetView::store_panes_and_selection(n_xls_data& out) const {
    // The last pane there is: 0 lower right, 1 upper right, 2 lower left, 3 upper left.
    const int active_pane = panes_ ? 2 * (panes_->col_split == 0) + (panes_->row_split == 0) : 3;
    if (panes_)
        out << Record(RecordId::pane)
                   .u16(panes_->col_split, panes_->row_split, panes_->top_row, panes_->left_col, active_pane);

    const auto& [rows, columns] = selection_.range;
    out << Record(RecordId::selection)
               .u8(active_pane)
               .u16(selection_.active_row, selection_.active_col, 0, 1, rows.first, rows.last)
               .u8(columns.first, columns.last);
}

}  // namespace ledgerbox::xls
