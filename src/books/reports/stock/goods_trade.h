#pragma once

#include "platform/list/data_store.h"

// What was bought and sold in a period, net of returns. Goods that did not move have no row.
namespace ledgerbox::books {

// A row for each goods name and number. Opening stock counts as received.
ListDefinition stock_movement_list(const QString& title);
void retrieve_stock_movement(Transaction& db, DataStore& list, Period period);

// A row for each goods name.
ListDefinition profit_by_goods_list(const QString& title);
void retrieve_profit_by_goods(Transaction& db, DataStore& list, Period period);

// A row for each customer and goods name: customers by pinyin, and for each the largest amount first.
ListDefinition profit_by_customer_list(const QString& title);
void retrieve_profit_by_customer(Transaction& db, DataStore& list, Period period);

}  // namespace ledgerbox::books
