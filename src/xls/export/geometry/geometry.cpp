/*
 * Carries the shared inventory from positions to cells, pass by pass. Bands are cut and lines put
 * in order first, since the columns are built from them; items get their cells next, and lines
 * take their rows from the items. Heights, the top of the grid and the nested reports come last,
 * as they build on those rows.
 */
#include "xls/export/geometry/geometry.h"

#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

bool has_horizontal_line(const BandTable* band) {
    return std::ranges::any_of(band->lines, &RuledLine::horizontal);
}

void measure_shade(BandTable& band) {
    if (band.items.empty()) return;
    // Needs at least one shade in a band that has items; cut_off copies the shades so that both
    // parts have theirs.
    band.shades.front().startrow = std::ranges::min(band.items, {}, &Item::startrow).startrow;
    band.shades.front().endrow = band.row_count();
}

void of_grid_lines(Inventory& inventory) {
    // A horizontal line in one band is enough to make every band use its lines. For a free-form
    // report, of_columns has already cleared column_flag unless it found a ruled table.
    const bool use_lines =
        inventory.column_flag && std::ranges::any_of(inventory.all_bands(), has_horizontal_line);
    for (BandTable* band : inventory.all_bands()) {
        place_items(*band, inventory, use_lines);
        measure_shade(*band);
    }
    // Joining shifts items by whole rows, so they must have their rows by now. It also replaces
    // bands, so the next loop asks for the bands afresh.
    for (ReportTable& report : inventory.reports)
        if (report.layout->kind == Layout::Kind::Crosstab) join_header_levels(report);
    for (BandTable* band : inventory.all_bands()) {
        place_lines(*band, inventory);
        settle_neighbours(*band, inventory);
    }
}

void find_grid_top(Inventory& inventory, const ExportOptions& options) {
    int& top = inventory.grid_first_row;
    if (inventory.layout().kind == Layout::Kind::Crosstab) top = 1;
    BandTable* header = named(inventory.reports.front().bands, "header");
    if (!header) return;
    if (options.use_title_object)
        if (const int first_row = even_out_headings(*header, options.title_object.trimmed())) top = first_row;
    const Item* title =
        first_of(header->items, [](const Item& item) { return item.is_named(u"report_title"); });
    // A top of 0 means that no heading row was found, and stays so. A title that ends in row 2
    // moves a top of 1 to 3.
    if (top > 0 && title) top = std::max(top, title->endrow + 1);
}

}  // namespace

void place_on_sheet(Inventory& inventory, const ExportOptions& options) {
    // Must come before the other passes, as it adds bands that they have to see.
    cut_below_nested_reports(inventory.reports.front().bands);
    for (BandTable* band : inventory.all_bands()) of_normalise_lines(*band, inventory);
    of_columns(inventory);
    of_grid_lines(inventory);
    for (BandTable* band : inventory.all_bands()) of_row_heights(*band, inventory);
    find_grid_top(inventory, options);
    for (BandTable& band : inventory.reports.front().bands) place_nested_reports(band);
}

}  // namespace ledgerbox::xls
