/*
 * Keeps what was set for rows and columns, tells how many pixels each takes and writes records for
 * those that were set. Both kinds go through one set(), which changes only what it is given, so
 * repeated calls add up. Sizes are held in the file's units, twentieths of a point for heights and
 * 256ths of a character for widths.
 */
#include "xls/writer/sheet/rows_and_columns.h"

#include <cmath>

#include "xls/writer/book/n_xls_formats.h"

namespace ledgerbox::xls {
namespace {

constexpr int default_height = 255;  // 12.75 points
constexpr int default_width = 2342;  // 8.43 characters

// Also takes what is no number for 0.
double limited(double value, double highest) { return value > 0 ? std::min(value, highest) : 0; }

}  // namespace

// Rounds to quarter points of 5 units each: 12.8 points become 51 quarters, which is 255.
int RowsAndColumns::of_calc_height(double points) { return 5 * int(std::round(4 * limited(points, 409.5))); }

int RowsAndColumns::of_calc_width(double characters) {
    // 8.43 characters give 9.15 * 256, cut to 2342, the default width. Narrow columns are scaled
    // instead of padded, so that 0 stays 0. The highest, 255, gives 65464, which still fits 16
    // bits.
    const double width = limited(characters, 255);
    // The nudge keeps a product that is whole in decimal from being cut to the number below.
    return int((width < 1 ? width * 1.8 : width + 0.72) * 256 + 1e-9);
}

int RowsAndColumns::of_set_row(int row, std::optional<double> height, const n_xls_format* format,
                               std::optional<bool> hidden) {
    // set() uses the index as it stands, so the range has to be checked first.
    if (reporter_.refuses(Range::cell(row, 0))) return -1;
    set(rows_, {row, row}, height ? std::optional(of_calc_height(*height)) : std::nullopt, format, hidden);
    return 1;
}

int RowsAndColumns::of_set_column(int first_col, int last_col, std::optional<double> width,
                                  const n_xls_format* format, std::optional<bool> hidden) {
    const Interval columns = Interval::between(first_col, last_col);
    if (reporter_.refuses({all_rows, columns})) return -1;
    set(columns_, columns, width ? std::optional(of_calc_width(*width)) : std::nullopt, format, hidden);
    return 1;
}

void RowsAndColumns::set(Lines& lines, Interval which, std::optional<int> size, const n_xls_format* format,
                         std::optional<bool> hidden) {
    // Lines skipped over by the growth keep is_set false and get no record.
    if (which.last >= std::ssize(lines)) lines.resize(which.last + 1);
    for (int i = which.first; i <= which.last; ++i) {
        Line& line = lines[i];
        line.is_set = true;
        if (size) line.size = size;
        // Equal formats share a pool entry, so a whole range of columns registers its format just
        // once.
        if (format) line.xf_index = formats_.share(*format).xf_index();
        if (hidden) line.hidden = *hidden;
    }
}

int RowsAndColumns::shown_size(const Lines& lines, int index, int default_size) {
    // Lines past the end were never set. A hidden one counts as 0 pixels but keeps its size.
    if (index >= std::ssize(lines)) return default_size;
    return lines[index].hidden ? 0 : lines[index].size.value_or(default_size);
}

// At 96 pixels to the inch, where a character of the default font takes 7.
double RowsAndColumns::row_pixels(int row) const { return shown_size(rows_, row, default_height) / 15.0; }

double RowsAndColumns::column_pixels(int col) const {
    // The default width gives 2342 * 7 / 256, about 64 pixels.
    return shown_size(columns_, col, default_width) * 7 / 256.0;
}

void RowsAndColumns::store_columns(n_xls_data& out) const {
    if (columns_.empty()) return;
    out << Record(RecordId::defcolwidth).u16(8);
    for (int col = int(columns_.size()) - 1; col >= 0; --col) {
        const Line& line = columns_[col];
        if (!line.is_set) continue;
        const int xf_index = line.xf_index.value_or(n_xls_formats::default_xf_index);
        out << Record(RecordId::colinfo)
                   .u16(col, col, line.size.value_or(default_width), xf_index, line.hidden, 0);
    }
}

void RowsAndColumns::store_rows(n_xls_data& out) const {
    constexpr int own_height = 0x0140, own_format = 0x0080, is_hidden = 0x0020;
    constexpr int max_row_xf_index = 0x0FFF;  // the bits above it are flags
    for (int row = 0; row < std::ssize(rows_); ++row) {
        const Line& line = rows_[row];
        if (!line.is_set) continue;
        // An index above 4095 would spill into the flags, so such a row is written with the
        // default format.
        const bool formatted = line.xf_index && *line.xf_index <= max_row_xf_index;
        // The file has no height of 0: such a row is a hidden one.
        const bool flat = line.size == 0;
        // An unset size is not flat, since an empty optional does not equal 0. Both get the
        // default height, but a flat row is hidden as well.
        const int height = flat ? default_height : line.size.value_or(default_height);
        // The height is marked as the row's own even when only a format or the hidden state was
        // set.
        const int options = own_height | (formatted ? own_format : 0) | (line.hidden || flat ? is_hidden : 0);
        const int xf_index = formatted ? *line.xf_index : n_xls_formats::default_xf_index;
        out << Record(RecordId::row).u16(row, 0, 0, height, 0, 0, options, xf_index);
    }
}

}  // namespace ledgerbox::xls
