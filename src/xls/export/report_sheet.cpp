/*
 * Carries a report from its list to a finished worksheet. The inventory is filled, placed on the
 * sheet's grid and turned into a plan, each step building on the one before. A BandWriter then
 * writes the rows and notes in WrittenRows where the details lie, which the grid needs afterwards.
 * Page setup comes last, and the inventory's warnings go back to the caller.
 */
#include "xls/export/report_sheet.h"

#include "xls/export/cells/band_writer.h"
#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/inventory.h"

namespace ledgerbox::xls {
namespace {

// Columns count from 1 in the inventory but from 0 in the worksheet. A native width of 90 gives 3
// characters; a column without width is passed over.
void size_columns(n_xls_worksheet& worksheet, const Inventory& inventory) {
    constexpr double native_units_per_character = 30;
    for (int number = 1; number <= inventory.last_column(); ++number)
        if (const int width = inventory.scale.to_native(inventory.column(number).width); width > 0)
            worksheet.of_set_column_width(number - 1, width / native_units_per_character);
}

void draw_grid_block(SheetPainter& painter, const Inventory& inventory, const WrittenRows& written,
                     int bottom) {
    // Rows set for the grid go before those found while writing. A block of a single row gets no
    // grid, nor does a report without a first row.
    const int first_row = written.grid_first_row > 0 ? written.grid_first_row : written.first_detail_row;
    const int last_row = written.grid_last_row > 0 ? written.grid_last_row : bottom;
    if (first_row > 0 && last_row > first_row)
        painter.draw_grid({first_row, last_row, inventory.first_column, inventory.last_column()});
    for (const CellRange& run : written.runs) painter.open_block(run);
}

// With 3 title rows, rows 0 to 2 are repeated and the panes freeze at row 3. Without the early
// return, 0 would ask for rows 0 to -1.
void keep_in_view(n_xls_worksheet& worksheet, int title_rows) {
    if (title_rows == 0) return;
    worksheet.of_repeat_rows(0, title_rows - 1);
    worksheet.of_freeze_panes(title_rows, 0);
}

// 2540 thousandths of a centimetre give 1 inch. Other units go through pixels, where 96 give
// 0.9984.
double inches(int distance, Units units) {
    if (units == Units::InchThousandths) return distance / 1000.0;
    if (units == Units::CentimetreThousandths) return distance / 1000.0 / 2.54;
    return distance * pixels_per_unit(units) * 0.0104;
}

void transfer_page_setup(n_xls_worksheet& worksheet, const Layout& layout) {
    worksheet.of_set_paper(layout.page.paper);
    worksheet.of_set_orientation(layout.page.landscape ? 0 : 1);
    worksheet.of_set_print_scale(layout.page.zoom);
    if (layout.page.fit_width) worksheet.of_fit_to_pages(1, 0);
    worksheet.of_set_margin_left(inches(layout.page.left, layout.units));
    worksheet.of_set_margin_right(inches(layout.page.right, layout.units));
    worksheet.of_set_margin_top(inches(layout.page.top, layout.units));
    worksheet.of_set_margin_bottom(inches(layout.page.bottom, layout.units));
}

}  // namespace

std::vector<Warning> add_report_sheet(n_xls_workbook& workbook, const DataStore& list,
                                      const ExportOptions& options, BlankWidth blank_width) {
    Inventory inventory = of_inventory(list, options);
    place_on_sheet(inventory, options);
    const ReportPlan plan = plan_report(inventory, options);

    n_xls_worksheet& worksheet = *workbook.of_add_worksheet();
    size_columns(worksheet, inventory);
    SheetPainter painter(workbook, worksheet, std::move(blank_width));
    WrittenRows written{.grid_first_row = inventory.grid_first_row};
    BandWriter writer(plan, worksheet, painter, written, 0);
    // The order matters: the grid needs the rows noted by the body, and bottom must be read before
    // the footer moves it on, or the grid would take in the footer. A report that is not free-form
    // gets its grid even with draw_grid off.
    writer.write_body();
    if (options.draw_grid || inventory.layout().kind != Layout::Kind::FreeForm)
        draw_grid_block(painter, inventory, written, writer.bottom());
    writer.write_footer();

    if (options.group_header_mode != 0) keep_in_view(worksheet, writer.title_rows());
    transfer_page_setup(worksheet, inventory.layout());
    return inventory.warnings;
}

}  // namespace ledgerbox::xls
