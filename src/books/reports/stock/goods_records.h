#pragma once

#include "books/reports/stock/stock_rules.h"
#include "platform/list/data_store.h"

// The lines that moved one goods, oldest first. A return stands on the side that it undoes, with a
// minus; `sl` is what the line did to the stock, so its total `compute_2` over all time is the stock.
namespace ledgerbox::books {

ListDefinition goods_records_list(const QString& title);
void retrieve_goods_records(Transaction& db, DataStore& list, const QString& spmc);
void retrieve_goods_records(Transaction& db, DataStore& list, const StockKey& key);
void retrieve_goods_records(Transaction& db, DataStore& list, const QString& spmc, const QString& spbh,
                            Period period);

}  // namespace ledgerbox::books
