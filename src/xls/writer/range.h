#pragma once

#include <algorithm>

namespace ledgerbox::xls {

// The size of a sheet.
constexpr int max_rows = 65536;
constexpr int max_columns = 256;

// Consecutive rows or columns, counted from 0, both ends included.
struct Interval {
    int first = 0;
    int last = 0;

    static constexpr Interval between(int a, int b) { return {std::min(a, b), std::max(a, b)}; }
};

constexpr Interval all_rows{0, max_rows - 1};
constexpr Interval all_columns{0, max_columns - 1};

struct Range {
    Interval rows;
    Interval columns;

    // The corners may be any two opposite ones.
    static constexpr Range between(int row_a, int col_a, int row_b, int col_b) {
        return {Interval::between(row_a, row_b), Interval::between(col_a, col_b)};
    }
    static constexpr Range cell(int row, int col) { return between(row, col, row, col); }

    constexpr bool is_on_sheet() const {
        return rows.first >= 0 && rows.last < max_rows && columns.first >= 0 && columns.last < max_columns;
    }
};

}  // namespace ledgerbox::xls
