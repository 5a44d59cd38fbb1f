#pragma once

#include "books/entry/document_check.h"
#include "platform/ui/data_window.h"
#include "platform/ui/window.h"

// Documents without lines, as rows of a list with the columns khmc, rq, amount and demo: a cash
// window's one-row form, and the lists of opening balances.
namespace ledgerbox {

// Overwrites those four. The time of day stays.
void read_account_fields(Row row, books::Document& document);

// Tells the operator, and puts the cursor into the cell.
void point_out_in(DataWindow& list, int row, const books::Fault& fault);

// Enter in `khmc` of the current row, and the button that picks a party for it.
void enter_party_cell(Window& window, DataWindow& list);
void pick_party_cell(Window& window, DataWindow& list);

}  // namespace ledgerbox
