#pragma once

#include "platform/list/data_store.h"

namespace ledgerbox::books {

// Customers, suppliers and income or expense items, by name.
ListDefinition party_list();

// Fills a party_list() with the records of one name; gives their number.
int retrieve_parties_named(Transaction& db, DataStore& parties, const QString& khmc);
qint64 count_parties_named(Transaction& db, const QString& khmc);
bool has_party_like(Transaction& db, const QString& pattern);

// Documents without a party stay so, also when the record that is renamed had no name.
void rename_party_in_documents(Transaction& db, const QString& old_name, const QString& new_name);

}  // namespace ledgerbox::books
