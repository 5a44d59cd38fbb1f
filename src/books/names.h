#pragma once

#include "platform/database/transaction.h"

// The names that fill drop-down lists: each once, none empty, by pinyin unless said otherwise.
namespace ledgerbox::books {

inline constexpr auto customer = "客户";
inline constexpr auto supplier = "供货商";
inline constexpr auto income_or_expense_item = "收支科目";
inline constexpr auto main_warehouse = "仓库";

QStringList dw_emp(Transaction& db);                                 // operators, by number
QStringList dw_clientml(Transaction& db);                            // every party
QStringList dw_clientml_flag(Transaction& db, const QString& flag);  // the parties of one kind
QStringList dw_ware_stock_spmc(Transaction& db);                     // goods
QStringList dw_stock_mdmc(Transaction& db);  // warehouses, the main one always and first

// The values of a query's one column, as such a list.
QStringList distinct_names(Transaction& db, std::string_view sql, const Arguments& arguments = {});

}  // namespace ledgerbox::books
