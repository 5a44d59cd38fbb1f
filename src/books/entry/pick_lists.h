#pragma once

#include "platform/list/list_definition.h"

// What the pickers offer. Each list takes one argument.
namespace ledgerbox::books {

ListDefinition parties_to_pick();   // a LIKE pattern for the name
ListDefinition goods_to_pick();     // a LIKE pattern for the name
ListDefinition barcodes_to_pick();  // a LIKE pattern for the barcode or the goods name
// These two take a goods name exactly, since the prices of goods with a similar name would mislead.
ListDefinition sale_prices_to_pick();
ListDefinition costs_to_pick();  // its receipts, newest first

}  // namespace ledgerbox::books
