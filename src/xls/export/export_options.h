#pragma once

#include <QString>
#include <optional>

namespace ledgerbox::xls {

// What a caller can say about the way a report becomes a sheet.
struct ExportOptions {
    // Thin borders on every cell from the column headings to the summary. Grids and crosstabs always get
    // them.
    bool draw_grid = false;
    // Objects whose rows begin and end that block instead.
    QString grid_first_object, grid_last_object;

    // Stretches the column headings to a common top and bottom. They begin in the row of `title_object`, or
    // else of the highest object whose name ends in "_t".
    bool use_title_object = false;
    QString title_object;

    // Anything but 0 freezes the header and repeats it on every page. 1 takes in the first group headers,
    // and leaves out the later ones.
    int group_header_mode = 0;
    // Off, the group bands come only before the first row and after the last.
    bool group_newpage = true;

    // Lets the vertical lines of a ruled table decide the columns.
    bool column_flag = true;
    // 2 leaves the sheet's first column as a margin.
    int first_column = 1;

    // Lines with this tag are left out.
    std::optional<QString> compare_text;
    // How far apart, in native units, two edges may be and still count as one.
    int v_tolerance = 30, h_tolerance = 30;
};

}  // namespace ledgerbox::xls
