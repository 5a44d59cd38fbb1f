/*
 * Keeps a sheet's cells in a deque, with rows of pointers into it that grow only as far as cells
 * are asked for. Before storing, each span's format is spread over its area, so that the passes
 * that write the dimensions and the cells meet the filled cells like any others. These passes
 * share one walk, which skips gaps and removed cells.
 */
#include "xls/writer/sheet/cell_table.h"

namespace ledgerbox::xls {

// Makes the cell in the default format if there is none. A removed cell comes back still marked as
// removed: get() clears the mark, and fill() tests it. Neither index may be negative.
CellTable::Slot& CellTable::slot(int row, int col) {
    if (row >= std::ssize(rows_)) rows_.resize(row + 1);
    n_xls_row& cells = rows_[row];
    // A row is most often as wide as the one above it.
    if (cells.empty() && row > 0) cells.reserve(rows_[row - 1].size());
    if (col >= std::ssize(cells)) cells.resize(col + 1);
    // A deque that grows at its end leaves its elements where they are, so the pointers in the
    // rows stay valid.
    if (!cells[col]) cells[col] = &slots_.emplace_back(default_format_);
    return *cells[col];
}

CellTable::Slot* CellTable::find_slot(int row, int col) {
    if (row < 0 || row >= std::ssize(rows_) || col < 0 || col >= std::ssize(rows_[row])) return nullptr;
    Slot* cell = rows_[row][col];
    return cell && !cell->removed ? cell : nullptr;
}

n_xls_cell& CellTable::get(int row, int col) {
    n_xls_cell& cell = slot(row, col);
    cell.removed = false;
    return cell;
}

n_xls_cell* CellTable::find(int row, int col) { return find_slot(row, col); }

// In the file's order, and by index, since a visit may add cells further on.
void CellTable::for_each_cell(auto visit) {
    for (int row = 0; row < std::ssize(rows_); ++row)
        for (int col = 0; col < std::ssize(rows_[row]); ++col)
            if (Slot* cell = rows_[row][col]; cell && !cell->removed) visit(row, col, *cell);
}

void CellTable::spread_spans() {
    for_each_cell([this](int row, int col, Slot& cell) {
        // Span ends count from 1, and one that lies before the cell is raised to it: in row 4 an
        // end of 0 becomes 5, then 4.
        const int last_row = std::clamp(cell.span_last_row, row + 1, max_rows) - 1;
        const int last_col = std::clamp(cell.span_last_col, col + 1, max_columns) - 1;
        if (cell.filled || (last_row == row && last_col == col)) return;
        const Range area = Range::between(row, col, last_row, last_col);
        // Must come before fill(), which may replace the corner and should spread a format that
        // already has its borders.
        take_borders_of_corner(cell, area);
        if (!cell.cell_format->num_format.isEmpty()) fill(area, cell.cell_format);
    });
}

void CellTable::take_borders_of_corner(n_xls_cell& cell, const Range& area) {
    const Slot* corner = find_slot(area.rows.last, area.columns.last);
    // Without a corner cell of its own, the span keeps the borders of its first cell.
    if (!corner || corner->filled) return;
    cell.cell_format.edit([&from = *corner->cell_format](n_xls_format& format) {
        format.border_right = from.border_right;
        format.border_right_color = from.border_right_color;
        format.border_bottom = from.border_bottom;
        format.border_bottom_color = from.border_bottom_color;
    });
}

// A cell that holds a value keeps it, and its format; of two areas the earlier keeps what they share.
void CellTable::fill(const Range& area, SharedFormat format) {
    for (int row = area.rows.first; row <= area.rows.last; ++row) {
        for (int col = area.columns.first; col <= area.columns.last; ++col) {
            // The span's first cell is met here too, and may itself be replaced. The format is
            // passed by value, so it survives that.
            Slot& cell = slot(row, col);
            if (cell.filled || !(cell.removed || cell.is_blank())) continue;
            cell = Slot(format);
            cell.filled = true;
        }
    }
}

void CellTable::of_store_dimensions(n_xls_data& out) {
    std::optional<Range> used;
    for_each_cell([&used](int row, int col, const Slot&) {
        if (!used) used = Range::cell(row, col);
        // Rows are visited in rising order, so the latest is the last; columns start anew in each
        // row and need both comparisons.
        used->rows.last = row;
        used->columns = {std::min(used->columns.first, col), std::max(used->columns.last, col)};
    });
    // The ends are written one past the last, so an empty sheet gives rows 0 to 0 and columns 0 to
    // 256.
    const Range range = used.value_or(Range{{0, -1}, all_columns});
    out << Record(RecordId::dimensions)
               .u32(range.rows.first, range.rows.last + 1)
               .u16(range.columns.first, range.columns.last + 1, 0);
}

void CellTable::of_store_table(n_xls_data& out, n_cst_sst& strings) {
    for_each_cell([&](int row, int col, const Slot& cell) { out << cell.of_get_record(row, col, strings); });
}

}  // namespace ledgerbox::xls
