#pragma once

#include "xls/export/export_options.h"
#include "xls/export/inventory/work_tables.h"

namespace ledgerbox::xls {

// Lists the bands, objects and lines that a report and its nested reports show. The list must outlive the
// result, and is not changed.
Inventory of_inventory(const DataStore& list, const ExportOptions& options);

}  // namespace ledgerbox::xls
