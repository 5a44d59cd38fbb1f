#include "xls/export/cells/runs.h"

#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {

bool Runs::repeats(const CellPlan& column, const CellRange& cells, const Value& value) {
    Run* run = first_of(open_, [&](const Run& each) { return each.column == &column; });
    if (!run) {
        open_.push_back({&column, cells, value});
        return false;
    }
    const bool same = run->value == value;
    // With another object's value in between, the value still repeats, but the block cannot go on.
    if (same && is_free_below(run->block, cells)) {
        run->block.endrow = cells.endrow;
        return true;
    }
    record(*run);
    *run = {&column, cells, value};
    if (!same) end_from(cells.startcol + 1);
    return same;
}

// The rows of a band that shows the column lower down, and the empty cells of the other rows of the detail
// band, belong to the run.
bool Runs::is_free_below(const CellRange& block, const CellRange& cells) {
    for (int row = block.endrow + 1; row < cells.startrow; ++row)
        if (const n_xls_cell* cell = worksheet_.of_find_cell(row, block.startcol); cell && !cell->is_blank())
            return false;
    return cells.startrow > block.endrow;
}

void Runs::end_from(int first_column) {
    const auto ends = [&](const Run& run) { return run.block.startcol >= first_column; };
    for (const Run& run : open_ | std::views::filter(ends)) record(run);
    std::erase_if(open_, ends);
}

void Runs::record(const Run& run) {
    if (run.block.endrow > run.block.startrow) blocks_.push_back(run.block);
}

}  // namespace ledgerbox::xls
