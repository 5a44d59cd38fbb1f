#pragma once

#include "xls/export/cells/band_plan.h"
#include "xls/writer/n_xls_worksheet.h"

namespace ledgerbox::xls {

// Follows the runs of equal values in the columns of one report that suppress repeats.
class Runs {
public:
    // Each finished run of more than one row is added to `blocks`. The sheet tells whether the rows between
    // two cells of a column are free for a run to go on over them.
    Runs(std::vector<CellRange>& blocks, n_xls_worksheet& worksheet)
        : blocks_(blocks), worksheet_(worksheet) {}

    // Takes a column's next value, and tells whether it is to be left out. A new value also ends the runs of
    // the columns further right.
    bool repeats(const CellPlan& column, const CellRange& cells, const Value& value);
    void end_all() { end_from(0); }

private:
    struct Run {
        const CellPlan* column;
        CellRange block;
        Value value;
    };

    void end_from(int first_column);
    void record(const Run& run);
    bool is_free_below(const CellRange& block, const CellRange& cells);

    std::vector<CellRange>& blocks_;
    n_xls_worksheet& worksheet_;
    std::vector<Run> open_;
};

}  // namespace ledgerbox::xls
