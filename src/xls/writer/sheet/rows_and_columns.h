#pragma once

#include <optional>
#include <vector>

#include "xls/writer/reporter.h"
#include "xls/writer/shared_format.h"

namespace ledgerbox::xls {

// The size, format and visibility of a sheet's rows and columns, counted from 0. Heights are in points and
// widths in characters of the default font. What a call leaves out stays as it was.
class RowsAndColumns {
public:
    int of_set_row(int row, std::optional<double> height, const n_xls_format* format = nullptr,
                   std::optional<bool> hidden = {});
    int of_set_row_format(int row, const n_xls_format& format) { return of_set_row(row, {}, &format); }
    int of_set_row_hidden(int row, bool hidden) { return of_set_row(row, {}, nullptr, hidden); }

    int of_set_column(int first_col, int last_col, std::optional<double> width,
                      const n_xls_format* format = nullptr, std::optional<bool> hidden = {});
    int of_set_column_width(int col, double width) { return of_set_column(col, col, width); }
    int of_set_column_format(int col, const n_xls_format& format) {
        return of_set_column(col, col, {}, &format);
    }
    int of_set_column_hidden(int col, bool hidden) { return of_set_column(col, col, {}, nullptr, hidden); }

    // Twentieths of a point, to the nearest quarter point, for 0 to 409.5 points.
    static int of_calc_height(double points);
    // 256ths of a character, with the cell's padding, for 0 to 255 characters.
    static int of_calc_width(double characters);

    // The room that a row or a column takes on screen.
    double row_pixels(int row) const;
    double column_pixels(int col) const;

protected:
    RowsAndColumns(const Reporter& reporter, FormatPool& formats) : reporter_(reporter), formats_(formats) {}

    void store_columns(n_xls_data& out) const;
    void store_rows(n_xls_data& out) const;

private:
    // One row or column, in the file's units.
    struct Line {
        bool is_set = false;
        bool hidden = false;
        std::optional<int> size;
        std::optional<int> xf_index;
    };
    using Lines = std::vector<Line>;

    void set(Lines& lines, Interval which, std::optional<int> size, const n_xls_format* format,
             std::optional<bool> hidden);
    static int shown_size(const Lines& lines, int index, int default_size);

    const Reporter& reporter_;
    FormatPool& formats_;
    Lines rows_;
    Lines columns_;
};

}  // namespace ledgerbox::xls
