#pragma once

#include "xls/export/cells/runs.h"
#include "xls/export/cells/sheet_painter.h"

namespace ledgerbox::xls {

// What the driver needs to know about the rows once they are written. Rows count from 1; 0 is none.
struct WrittenRows {
    int grid_first_row = 0, grid_last_row = 0;
    int first_detail_row = 0;
    std::vector<CellRange> runs;
};

// Walks the bands of one report, main or nested, down the sheet.
// Throws Failure when they would run past its last row.
class BandWriter {
public:
    // The report begins below sheet row `top`.
    BandWriter(const ReportPlan& plan, n_xls_worksheet& worksheet, SheetPainter& painter,
               WrittenRows& written, int top)
        : plan_(plan),
          worksheet_(worksheet),
          painter_(painter),
          written_(written),
          runs_(written.runs, worksheet),
          bottom_(top) {}

    // From the header to the summary.
    void write_body();
    void write_footer() { of_write_band(plan_.footer, plan_.list->row_count()); }

    // The last sheet row that is taken so far.
    int bottom() const { return bottom_; }
    // The last row of the header, with the group headers that are written only once.
    int title_rows() const { return title_rows_; }

private:
    void change_groups(size_t outermost, int row);
    void open_groups(size_t outermost, int row);
    void close_groups(size_t outermost, int row);
    void write_group_band(const std::optional<BandPlan>& band, int row);
    void of_write_band(const BandPlan& band, int row);
    int write_nested(const std::vector<NestedPlan>& reports, int row);
    void write_cell(const CellPlan& cell, int row);
    void mark_grid(const GridMarks& marks, int sheet_row);

    const ReportPlan& plan_;
    n_xls_worksheet& worksheet_;
    SheetPainter& painter_;
    WrittenRows& written_;
    Runs runs_;
    int bottom_;
    int title_rows_ = 0;
};

}  // namespace ledgerbox::xls
