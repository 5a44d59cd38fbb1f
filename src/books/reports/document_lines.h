#pragma once

#include "platform/list/list_definition.h"

// The goods lines of one document, for under a list of documents. Each list is retrieved with the
// document's number. A customer return has a negative `xssl`, `xsje` and `xscb`.
namespace ledgerbox::books {

// `xssl`, `spsj`, `xsje`, and the unit cost `xscb`.
ListDefinition sale_lines();
// `jhsl`, `spjj`, `ysje`, of purchases alone or of returns to suppliers alone: never negative.
ListDefinition purchase_lines();
// Of any kind of document: `jhsl`, `spjj`, `jhje` and `xssl`, `spsj`, `xsje`, of which the window hides
// one set. A return to a supplier is negative too.
ListDefinition ledger_lines();

}  // namespace ledgerbox::books
