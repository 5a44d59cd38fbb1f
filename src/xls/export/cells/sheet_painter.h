#pragma once

#include "xls/export/cells/band_plan.h"
#include "xls/export/cells/number_format.h"
#include "xls/export/cells/text_measurer.h"
#include "xls/writer/n_dwr_colors.h"
#include "xls/writer/n_xls_workbook.h"

namespace ledgerbox::xls {

// Puts values, fonts, colours and borders into the cells of a sheet. Ranges here are the sheet's own.
class SheetPainter {
public:
    SheetPainter(n_xls_workbook& workbook, n_xls_worksheet& worksheet, BlankWidth blank_width)
        : worksheet_(worksheet), colors_(workbook), measurer_(std::move(blank_width)) {}

    // The object as it is for that row of its list. Its text joins any that the cell already holds.
    void show(const CellPlan& plan, const CellRange& cells, int row, const Value& value);
    // Only the object's frame and number format.
    void leave_empty(const CellPlan& plan, const CellRange& cells, int row);
    void merge(const CellRange& cells);

    void shade(const CellRange& cells, Color color);
    void rule(const CellRange& cells, const BorderPlan& border);
    void draw_grid(const CellRange& cells);
    // Takes the lines out from between its rows, so that a block looks like one cell.
    void open_block(const CellRange& cells);

private:
    void edit(const CellRange& cells, auto change);
    void set_look(n_xls_format& format, const CellPlan& plan, int row);
    QString spaced(QString text, const CellPlan& plan, const Font& font);
    int palette_index(Color color);

    n_xls_worksheet& worksheet_;
    n_dwr_colors colors_;
    NumberFormats number_formats_;
    TextMeasurer measurer_;
};

}  // namespace ledgerbox::xls
