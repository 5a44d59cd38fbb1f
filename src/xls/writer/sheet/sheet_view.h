#pragma once

#include <optional>

#include "xls/writer/bytes/record.h"
#include "xls/writer/reporter.h"

namespace ledgerbox::xls {

// How a sheet appears in its window. Rows and columns count from 0.
class SheetView {
public:
    void of_select() { selected_ = true; }
    bool is_selected() const { return selected_; }

    int of_set_zoom(int percent);

    // The first corner is the active cell.
    int of_set_selection(int first_row, int first_col, int last_row, int last_col);
    int of_set_selection(int row, int col) { return of_set_selection(row, col, row, col); }

    // Keeps so many rows and columns in view. The rest starts at `top_row` and `left_col`, or right behind
    // them.
    int of_freeze_panes(int rows, int columns, std::optional<int> top_row = {},
                        std::optional<int> left_col = {});
    // Splits the window instead, `y` points down and `x` characters across.
    int of_thaw_panes(double y, double x, int top_row = 0, int left_col = 0);

protected:
    explicit SheetView(const Reporter& reporter) : reporter_(reporter) {}

    void store_window(n_xls_data& out, bool gridlines) const;
    void store_panes_and_selection(n_xls_data& out) const;

private:
    // As the file has it: a frozen split counts cells, any other twentieths of a point.
    struct n_xls_panes {
        bool frozen;
        int col_split, row_split;
        int top_row, left_col;
    };
    struct n_xls_selection {
        int active_row = 0, active_col = 0;
        Range range;
    };

    const Reporter& reporter_;
    bool selected_ = false;
    int zoom_ = 100;
    std::optional<n_xls_panes> panes_;
    n_xls_selection selection_;
};

}  // namespace ledgerbox::xls
