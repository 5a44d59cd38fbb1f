#pragma once

#include "platform/list/data_store.h"

// What the catalogues have in common. Tables and columns are named by the program, never typed.
namespace ledgerbox::books {

// Stands for a category, number, model, colour or unit that was not given.
inline constexpr auto no_attribute = "--";

// `idbh` becomes the row's place in the list.
void renumber(DataStore& list);

// The same for the stored goods or barcodes, which also get dashes for missing attributes and 0 for
// a missing purchase price.
void renumber_and_fill_gaps(Transaction& db, const std::string& table);

// The first row whose value is in another row too, or 0. Nulls are not alike.
int first_repeated_row(const DataStore& list, const QString& column);

}  // namespace ledgerbox::books
