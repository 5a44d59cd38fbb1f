#pragma once

#include "platform/list/data_store.h"

namespace ledgerbox::books {

inline constexpr auto weighted_average = "加权平均";

// The part of a goods record that its barcodes and its document lines carry along. Any may be null.
struct GoodsCopy {
    Value spmc, spbh, spdw, spys, ggxh, splb, spjj;
};

// The whole catalogue, oldest record first.
ListDefinition goods_list();

QStringList dw_ware_stock_splb(Transaction& db);  // the categories in use
QStringList dw_stock_ggdw(Transaction& db);       // the units in use

bool has_goods_named(Transaction& db, const QString& spmc);
bool has_goods_like(Transaction& db, const QString& pattern);
// Nothing unless exactly one record has the name.
std::optional<GoodsCopy> only_goods_named(Transaction& db, const Value& spmc);

// Into a list of goods or of barcodes.
void copy_goods_into_row(DataStore& list, int row, const GoodsCopy& goods);
// Gives the lines that bear `old_name` the name, number, colour, model and unit of `goods`.
void carry_goods_into_documents(Transaction& db, const Value& old_name, const GoodsCopy& goods);

// Keeps the earliest record of each name, and fills the gaps in all goods and barcodes.
void merge_duplicate_goods(Transaction& db);

}  // namespace ledgerbox::books
