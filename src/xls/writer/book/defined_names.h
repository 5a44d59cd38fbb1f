#pragma once

#include <vector>

#include "xls/writer/sheet/page_setup.h"

// Print areas and print titles are not kept with their sheet but in the workbook, as built-in names.
namespace ledgerbox::xls {

// SUPBOOK and EXTERNSHEET, through which a name's formula reaches a sheet.
void of_store_externs(n_xls_data& out, int sheet_count);

// The print areas of all sheets, then their print titles.
void of_store_names(n_xls_data& out, const std::vector<PrintRanges>& sheets);

}  // namespace ledgerbox::xls
