#pragma once

#include "books/kinds.h"
#include "platform/list/list_definition.h"

// Lists of goods lines. A customer return has a negative `xssl`, `xsje` and `xscb`.
namespace ledgerbox::books {

// The next three go under a list of documents, and are retrieved with one document's number.

// `xssl`, `spsj`, `xsje`, and the unit cost `xscb`.
ListDefinition sale_lines();
// `jhsl`, `spjj`, `ysje`, of purchases alone or of returns to suppliers alone: never negative.
ListDefinition purchase_lines();
// Of any kind of document: `jhsl`, `spjj`, `jhje` and `xssl`, `spsj`, `xsje`, of which the window hides
// one set. A return to a supplier is negative too.
ListDefinition ledger_lines();

// The lines of many documents, oldest first, with `xssl`, `spsj`, `xsje` or with `jhsl`, `spjj`, `jhje`.
// Retrieved with the arguments of documents_of_kind, and then a LIKE pattern for the goods name.
ListDefinition lines_of_kind(const Kind& kind);

}  // namespace ledgerbox::books
