#pragma once

#include "books/document.h"

// The balances with which the books begin. They are documents like any other, of the four opening kinds.
namespace ledgerbox::books {

// In the order of their numbers.
std::vector<Document> opening_documents(Transaction& db, const QString& types);

// Leaves exactly these documents of the kind, as one unit of work. One that is stored keeps its number.
void replace_opening(Transaction& db, const QString& types, const std::vector<Document>& documents);

// Where a new opening balance belongs: the start of the books' first day, or of today if that is earlier.
Moment opening_moment(Transaction& db);

}  // namespace ledgerbox::books
