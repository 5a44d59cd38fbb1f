#pragma once

#include "xls/export/cells/text_measurer.h"
#include "xls/export/export_options.h"
#include "xls/export/inventory/work_tables.h"
#include "xls/writer/n_xls_workbook.h"

namespace ledgerbox::xls {

// Adds a sheet that looks like the list's printed report. This is the whole conversion, and it needs no
// window:
//
//   inventory/   the bands, objects and lines that the report shows
//   geometry/    the sheet's columns, each object's and line's cells, and the heights of the rows
//   cells/       a plan for each band, and the walk that writes them row by row
//
// Throws Failure when the report does not fit on a sheet.
std::vector<Warning> add_report_sheet(n_xls_workbook& workbook, const DataStore& list,
                                      const ExportOptions& options, BlankWidth blank_width);

}  // namespace ledgerbox::xls
