#pragma once

#include "xls/export/export_options.h"
#include "xls/export/inventory/work_tables.h"

// From positions to cells: gives the sheet its columns, and every object and line its rows and columns.
namespace ledgerbox::xls {

// Runs all the passes below. Throws Failure when the report needs more columns than a sheet has.
void place_on_sheet(Inventory& inventory, const ExportOptions& options);

// A nested report takes as many rows as it needs, so what stands below it becomes a band of its own: the next
// one, with the same name.
void cut_below_nested_reports(std::vector<BandTable>& bands);

// Orders each line's ends, tells horizontal from vertical, and adds the box rows.
void of_normalise_lines(BandTable& band, const Inventory& inventory);

// A column for each detail object of a grid, shared by the objects of nested reports at its place; otherwise
// one for each distinct left edge or vertical line.
void of_columns(Inventory& inventory);

// Each item's rows and columns, from its neighbours and, if `use_lines`, from the lines around it.
void place_items(BandTable& band, const Inventory& inventory, bool use_lines);

// Makes one band "header" of a crosstab's header levels.
void join_header_levels(ReportTable& report);

// The cells along which each line runs.
void place_lines(BandTable& band, const Inventory& inventory);

// Parts items that reach into one column, or else joins their texts; and measures the indents.
void settle_neighbours(BandTable& band, const Inventory& inventory);

void of_row_heights(BandTable& band, const Inventory& inventory);

// A nested report begins one row clear of the items above it, and directly under the reports above it.
void place_nested_reports(BandTable& band);

// Stretches the column headings to a common top and bottom, and returns their first row, or 0.
int even_out_headings(BandTable& header, const QString& title_object);

}  // namespace ledgerbox::xls
