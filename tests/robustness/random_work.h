#pragma once

#include "books/document.h"

namespace ledgerbox {

// One unit of work: saves, changes or deletes a document, or renames or merges goods or parties.
// The same seed does the same to the same books.
void do_random_work(Transaction& db, unsigned seed);

// Each row of the books, and each balance and till figure reported, that differs from a recount of the
// documents and their lines.
QStringList miscounted_rows(Transaction& db);

// Every row of every table that the work touches, and SQLite's verdict on the file.
QStringList whole_contents(Transaction& db);

}  // namespace ledgerbox
