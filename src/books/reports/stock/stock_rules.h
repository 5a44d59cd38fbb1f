#pragma once

#include "platform/database/transaction.h"

// What stock on hand is worth, and how well it is moving.
namespace ledgerbox::books {

// One variety of a goods in one warehouse.
struct StockKey {
    QString spmc, spbh, spys, ggxh, mdmc;

    bool names_a_variety() const {
        return !spmc.isEmpty() && !spbh.isEmpty() && !spys.isEmpty() && !ggxh.isEmpty();
    }
    // As ?1 to ?5 of a statement.
    Arguments arguments() const { return {spmc, spbh, spys, ggxh, mdmc}; }
};

// Quantity and price of opening stock and purchases, newest first. They are read only as far as needed.
Cursor receipts_of(Transaction& db, const QString& spmc);
Cursor receipts_of(Transaction& db, const StockKey& key);

// Charges the quantity to the receipts in their order. What they do not cover is worth nothing.
Decimal of_stock_value(Decimal quantity, Cursor receipts);

// 正常, 滞销 or 积压 by the age of the latest sale, or of the latest receipt if there was never a sale;
// 负库存 below zero; nothing at zero. Without a warehouse it looks at them all.
std::optional<QString> of_stock_status(Transaction& db, Decimal quantity, const QString& spmc,
                                       const std::optional<QString>& mdmc = {});

// 库存不足 at or below the minimum.
std::optional<QString> shortage_mark(Decimal quantity, Decimal minimum);

}  // namespace ledgerbox::books
