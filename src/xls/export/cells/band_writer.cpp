/*
 * Writes a planned report down the sheet, with bottom_ as the last row taken so far. write_body
 * goes from the header through the groups and detail rows to the summary, and of_write_band places
 * each band below bottom_ and then moves it on. A nested report gets a BandWriter of its own,
 * which shares the sheet, the painter and the WrittenRows but has its own position and open runs.
 */
#include "xls/export/cells/band_writer.h"

#include <ranges>

#include "platform/value/failure.h"

namespace ledgerbox::xls {
namespace {

void require_row(int sheet_row) {
    if (sheet_row > max_rows) throw Failure("报表的行数不能大于65536行,生成文件失败!");
}

// For each row, from 1, the index of the outermost level at which it begins a group, if it does.
std::vector<std::optional<size_t>> group_changes(const ReportPlan& plan) {
    std::vector<std::optional<size_t>> changes(plan.list->row_count() + 1);
    // Going from the innermost level outwards lets the outer one overwrite: a row that begins
    // groups at levels 1 and 2 first gets index 1, then 0. Slot 0 stays unused, as rows count from
    // 1.
    for (size_t level = plan.follows_groups ? plan.groups.size() : 0; level > 0; --level)
        for (const int row : plan.list->group_starts(int(level))) changes[row] = level - 1;
    return changes;
}

}  // namespace

void BandWriter::write_body() {
    const int row_count = plan_.list->row_count();
    of_write_band(plan_.header, std::min(row_count, 1));
    title_rows_ = bottom_;
    if (row_count > 0) open_groups(0, 1);
    if (!plan_.repeats_group_headers) title_rows_ = bottom_;

    const std::vector<std::optional<size_t>> changes = group_changes(plan_);
    for (int row = 1; row <= row_count; row += plan_.rows_per_detail) {
        // The groups of row 1 have been opened above, so it must not count as a change.
        if (row > 1 && changes[row]) change_groups(*changes[row], row);
        of_write_band(plan_.detail, row);
    }
    runs_.end_all();
    close_groups(0, row_count);
    of_write_band(plan_.summary, row_count);
}

void BandWriter::change_groups(size_t outermost, int row) {
    close_groups(outermost, row - 1);
    if (std::ranges::any_of(plan_.groups | std::views::drop(outermost), &GroupPlan::new_page)) {
        require_row(bottom_ + 1);
        worksheet_.of_add_hbreak(bottom_);
    }
    if (plan_.repeats_group_headers) open_groups(outermost, row);
}

void BandWriter::open_groups(size_t outermost, int row) {
    for (size_t level = outermost; level < plan_.groups.size(); ++level)
        write_group_band(plan_.groups[level].header, row);
}

void BandWriter::close_groups(size_t outermost, int row) {
    for (size_t level = plan_.groups.size(); level > outermost; --level)
        write_group_band(plan_.groups[level - 1].trailer, row);
}

void BandWriter::write_group_band(const std::optional<BandPlan>& band, int row) {
    if (!band) return;
    // Ending the runs first keeps a block from reaching across this band, and makes the next
    // detail row show its values again.
    runs_.end_all();
    of_write_band(*band, row);
}

// From the back to the front: what is written later lies over what was written before.
void BandWriter::of_write_band(const BandPlan& band, int row) {
    require_row(bottom_ + band.row_count);
    for (const ShadePlan& shade : band.shades)
        painter_.shade(shade.cells.moved_down(bottom_), shade.color.at(row));
    for (const RowHeight& height : band.row_heights)
        worksheet_.of_set_row(bottom_ + height.row - 1, height.points);

    // The band takes rows only as far as its box rows, nested reports and written cells reach, not
    // its full row_count. Hidden cells count as well.
    int end = std::max(bottom_ + band.kept_rows, write_nested(band.nested, row));
    for (const CellPlan& cell : band.cells) {
        // With 5 list rows and 2 to a band, the last band starts at row 5, and its cells with
        // offset 1 are skipped.
        if (row + cell.row_offset > plan_.list->row_count()) continue;
        write_cell(cell, row + cell.row_offset);
        end = std::max(end, bottom_ + cell.range.endrow);
    }
    for (const BorderPlan& border : band.borders) painter_.rule(border.cells.moved_down(bottom_), border);
    bottom_ = end;
    if (band.rest) of_write_band(*band.rest, row);
}

// Returns the last row of the longest.
int BandWriter::write_nested(const std::vector<NestedPlan>& reports, int row) {
    if (reports.empty()) return bottom_;
    // From bottom_ 10, a first report that ends at row 20 makes this {10, 20}. A second with
    // startrow 3 and follows 1 then begins below row 20, the larger of 13 and 20. `follows` must
    // not exceed the number of reports already written.
    std::vector<int> ends = {bottom_};  // of the longest among none, the first, the first two ...
    for (const NestedPlan& nested : reports) {
        if (nested.load) nested.load(row);
        BandWriter writer(*nested.report, worksheet_, painter_, written_,
                          std::max(bottom_ + nested.startrow, ends[nested.follows]));
        writer.write_body();
        ends.push_back(std::max(ends.back(), writer.bottom()));
    }
    return ends.back();
}

void BandWriter::write_cell(const CellPlan& cell, int row) {
    const CellRange cells = cell.range.moved_down(bottom_);
    mark_grid(cell.marks, cells.startrow);
    const Value value = cell.value(row);
    // The run is updated before visibility is asked, so a hidden value still begins or continues
    // one.
    const bool repeats = cell.suppresses_repeats && runs_.repeats(cell, cells, value);
    if (cell.merged && !repeats) painter_.merge(cells);
    if (repeats || !cell.visible(row))
        painter_.leave_empty(cell, cells, row);
    else
        painter_.show(cell, cells, row, value);
}

void BandWriter::mark_grid(const GridMarks& marks, int sheet_row) {
    // An object named by the caller overrides any heading, whereas a heading counts only while no
    // row is set.
    if (marks.first || (marks.heading && written_.grid_first_row == 0)) written_.grid_first_row = sheet_row;
    if (marks.detail && written_.first_detail_row == 0) written_.first_detail_row = sheet_row;
    if (marks.last) written_.grid_last_row = sheet_row;
}

}  // namespace ledgerbox::xls
