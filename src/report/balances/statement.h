#pragma once

#include "books/reports/ledger.h"
#include "platform/list/data_store.h"

// The statement of account as a list, and as the page that goes to the party.
namespace ledgerbox {

// `xssl`, `spsj` and `xsje` are the quantity, price and charge on either account; `compute_2` is the
// running balance.
ListDefinition statement_list(books::Account account);

// Fills such a list, with the texts above and below it.
void fill_statement(DataStore& list, const books::LedgerScope& scope);

// Leaves only the goods and their quantities, on screen and on paper.
void hide_statement_money(DataStore& list);

}  // namespace ledgerbox
