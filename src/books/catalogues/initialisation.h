#pragma once

#include "platform/database/transaction.h"

// The two levels of starting afresh, each one unit of work. Both keep the kinds, the books' salt and
// password, the count of document numbers, and the administrator with its password and every right.
namespace ledgerbox::books {

// Every document, and all that is derived from documents.
void clear_documents(Transaction& db);
// Goods, barcodes, parties, the other operators and the last goods number.
void clear_basic_data(Transaction& db);

}  // namespace ledgerbox::books
