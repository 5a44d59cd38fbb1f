#pragma once

#include "books/kinds.h"
#include "platform/database/transaction.h"
#include "platform/list/list_definition.h"

namespace ledgerbox::books {

// With whom goods documents of this kind are made: "客户" or "供货商".
QString party_flag(const Kind& kind);

// Goods documents of one kind, oldest first; the money is in `amount`, `paid` and `unpaid`. Retrieved
// with the kind's `types`, a period's start and end, and a party's exact name or "" for all.
ListDefinition documents_of_kind(const Kind& kind);

}  // namespace ledgerbox::books
