#pragma once

#include "xls/writer/sheet/cell_table.h"
#include "xls/writer/sheet/merge_list.h"
#include "xls/writer/sheet/page_setup.h"
#include "xls/writer/sheet/picture.h"
#include "xls/writer/sheet/rows_and_columns.h"
#include "xls/writer/sheet/sheet_view.h"

namespace ledgerbox::xls {

class n_xls_workbook;

// One sheet of a workbook. Its bases hold the settings: row heights and column widths, printing, and the
// window. Everything may be set in any order, and changed, until the workbook is closed.
//
// Cells and merged ranges count rows and columns from 1; all else counts from 0. A position beyond 65,536
// rows and 256 columns is refused.
class n_xls_worksheet : public RowsAndColumns, public PageSetup, public SheetView {
public:
    const QString& of_get_name() const { return sheet_name_; }

    // Selects the sheet, and makes it the one that the workbook opens on.
    void of_activate();
    // Makes its tab the leftmost one in view.
    void of_set_first_sheet();

    // The cell at that place, which from now on is written even if it stays blank. The pointer is good as
    // long as the workbook lives.
    n_xls_cell* of_get_cell(int row, int col);
    // Null when there is no cell there, or it was removed.
    n_xls_cell* of_find_cell(int row, int col);
    // Keeps the cell out of the file, until of_get_cell() asks for it again.
    void of_remove_cell(int row, int col);

    // The corners may come in any order. A range that overlaps an earlier one gives -1 and no message.
    int of_merge_cells(int first_row, int first_col, int last_row, int last_col);

    // Places an uncompressed 24-bit BMP file; the offsets are pixels from the cell's top left corner.
    int of_insert_bitmap(int row, int col, const QString& filename, int x_offset = 0, int y_offset = 0,
                         double scale_x = 1, double scale_y = 1);

    // Locks the cells whose format says so. The password may be empty.
    void of_protect(const QString& password) { password_hash_ = of_encode_password(password); }
    static quint16 of_encode_password(const QString& password);

private:
    friend n_xls_workbook;

    n_xls_worksheet(n_xls_workbook& workbook, const QString& name, int index);

    void of_store_sheet(n_xls_data& out);

    n_xls_workbook& workbook_;
    QString sheet_name_;
    int index_;  // from 0
    CellTable cells_;
    MergeList merge_list_;
    std::vector<Picture> pictures_;
    std::optional<quint16> password_hash_;
};

}  // namespace ledgerbox::xls
