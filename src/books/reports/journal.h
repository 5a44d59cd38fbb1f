#pragma once

#include "platform/list/list_definition.h"

// The lists of the journal, which shows documents of every kind side by side. Each takes the start
// and the end of a period as its first two arguments.
namespace ledgerbox::books {

// Says, above the rows and on paper, to what a list has been narrowed.
inline constexpr auto scope_text = "t_scope";

// The kinds that bring money in, and those that take it out, in the order in which they are offered.
QStringList income_items();
QStringList expense_items();

ListDefinition journal_documents();
// A row for each name that the period's documents bear, the empty one too.
ListDefinition journal_parties();
// The third argument is the party.
ListDefinition journal_of_party();
// The third argument is a text_array of kinds. The amount has two columns, of which the caller shows
// one: `compute_2` for income, `compute_3` for expenses.
ListDefinition journal_of_items();

// The name as the operator reads it, which is never blank.
QString party_label(const QString& khmc);

}  // namespace ledgerbox::books
