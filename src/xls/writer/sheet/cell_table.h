#pragma once

#include <deque>
#include <vector>

#include "xls/writer/bytes/arena.h"
#include "xls/writer/n_xls_cell.h"
#include "xls/writer/range.h"

namespace ledgerbox::xls {

// The cells of a sheet, by row and column counted from 0. A cell never moves and is never freed.
class CellTable {
public:
    explicit CellTable(SharedFormat default_format) : default_format_(default_format) {}

    // The position must be on the sheet.
    n_xls_cell& get(int row, int col);
    n_xls_cell* find(int row, int col);

    // Carries out what each cell's span asks for. Called once, before the table is stored.
    void spread_spans();
    void of_store_dimensions(n_xls_data& out);
    void of_store_table(n_xls_data& out, n_cst_sst& strings);

private:
    struct Slot : n_xls_cell {
        using n_xls_cell::n_xls_cell;
        bool filled = false;  // it has become part of another cell's span
    };
    using n_xls_row = std::pmr::vector<Slot*>;

    Slot& slot(int row, int col);
    Slot* find_slot(int row, int col);
    void for_each_cell(auto visit);
    void take_borders_of_corner(n_xls_cell& cell, const Range& area);
    void fill(const Range& area, SharedFormat format);

    SharedFormat default_format_;
    Arena arena_;
    std::pmr::deque<Slot> slots_{&arena_};
    std::pmr::vector<n_xls_row> rows_{&arena_};
};

}  // namespace ledgerbox::xls
