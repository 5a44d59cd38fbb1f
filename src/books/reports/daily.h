#pragma once

#include "platform/list/list_definition.h"

// Each of these lists takes the start and the end of a period. In the two reports `rq` is the day as
// text, "2024-03-05".
namespace ledgerbox::books {

// A row for each day with any document.
ListDefinition daily_business();

// A row for each day with a sale or a customer return. `xsje` is sales alone; the other figures are
// net of returns.
ListDefinition daily_sales();

// The lines behind daily_sales(), those of returns negative, without their cost. The caller writes the
// day into the text `t_2` and its totals into `t_totals`.
ListDefinition sales_of_day();

}  // namespace ledgerbox::books
