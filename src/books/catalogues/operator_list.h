#pragma once

#include "platform/list/data_store.h"

namespace ledgerbox::books {

// By number. No password is ever read into it.
ListDefinition operator_list();

// The key of the administrator's stored row.
Value administrator_key(Transaction& db);

// Stores the list, and drops the rights of every name that no operator bears any more. Throws for a
// name that is there twice, since the login goes by name.
void save_operators(Transaction& db, DataStore& operators);

}  // namespace ledgerbox::books
