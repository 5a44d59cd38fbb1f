#pragma once

#include "platform/list/data_store.h"

// The stock on hand, with its value `je` and its status `flag1`.
namespace ledgerbox::books {

// A row for each goods name over all warehouses, with the shortage mark `flag2`.
ListDefinition stock_by_name_list(const QString& title);
void retrieve_stock_by_name(Transaction& db, DataStore& list);

// A row for each variety in each warehouse. Only the first of the three looks up the purchase price `spjj`.
ListDefinition stock_detail_list(const QString& title);
void retrieve_all_stock(Transaction& db, DataStore& list);
void retrieve_stock_in_warehouse(Transaction& db, DataStore& list, const QString& mdmc);
void retrieve_stock_named(Transaction& db, DataStore& list, const QString& part_of_name);

}  // namespace ledgerbox::books
