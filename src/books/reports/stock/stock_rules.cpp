/*
 * Holds the rules by which stock is valued and judged. The value assumes that what is left came
 * from the newest receipts, so receipts_of delivers purchases and opening stock newest first, and
 * of_stock_value depends on that order. The status goes by the days since the last sale, or since
 * the last receipt if nothing was sold.
 */
#include "books/reports/stock/stock_rules.h"

#include "books/kinds.h"
#include "platform/value/clock.h"

namespace ledgerbox::books {
namespace {

constexpr int days_until_slow = 30;
constexpr int days_until_overstocked = 60;

// One SELECT for each kind: SQLite then merges two walks down the index and has nothing to sort.
std::string receipts_where(const std::string& condition) {
    // The condition appears in both halves, so its parameters must be numbered: each is then bound
    // once and serves twice.
    const std::string select =
        "SELECT quantity, price, line_rq, bh, line FROM document_line WHERE " + condition;
    return select + " AND line_types = '进货' UNION ALL " + select +
           " AND line_types = '期初库存' ORDER BY line_rq DESC, bh DESC, line DESC";
}

std::optional<Moment> latest_line(Transaction& db, const QString& types, const QString& spmc,
                                  const std::optional<QString>& mdmc) {
    Cursor row = db.query(R"(
        SELECT line_rq FROM document_line WHERE spmc = ?1 AND line_types = ?2 AND (?3 IS NULL OR mdmc = ?3)
        ORDER BY line_rq DESC LIMIT 1)",
                          {spmc, types, mdmc});
    return row.next() ? std::optional(row.moment(0)) : std::nullopt;
}

}  // namespace

Cursor receipts_of(Transaction& db, const QString& spmc) {
    static const std::string sql = receipts_where("spmc = ?1");
    return db.query(sql, {spmc});
}

Cursor receipts_of(Transaction& db, const StockKey& key) {
    static const std::string sql =
        receipts_where("spmc = ?1 AND spbh = ?2 AND spys = ?3 AND ggxh = ?4 AND mdmc = ?5");
    return db.query(sql, key.arguments());
}

Decimal of_stock_value(Decimal quantity, Cursor receipts) {
    Decimal value;
    // With 12 on hand and receipts of 10 at 5 and then 20 at 4, the value is 10 × 5 + 2 × 4 = 58.
    // Quantity beyond all receipts adds nothing, and stock at or below zero is worth 0.
    while (quantity > 0 && receipts.next()) {
        const Decimal charged = std::min(quantity, receipts.number(0));
        value += charged * receipts.number(1);
        quantity -= charged;
    }
    return value;
}

std::optional<QString> of_stock_status(Transaction& db, Decimal quantity, const QString& spmc,
                                       const std::optional<QString>& mdmc) {
    if (quantity < 0) return "负库存";
    if (quantity == 0) return std::nullopt;
    std::optional<Moment> moved = latest_line(db, sale, spmc, mdmc);
    // An empty optional compares lower than any date, so max picks whichever receipt exists, and
    // stays empty if neither does. Such goods count as moved today, hence normal.
    if (!moved)
        moved = std::max(latest_line(db, purchase, spmc, mdmc), latest_line(db, opening_stock, spmc, mdmc));
    const qint64 days = moved ? moved->date().daysTo(today()) : 0;
    // Both limits are inclusive: 30 days is still normal, 31 to 60 is slow, and 61 is overstocked.
    return days <= days_until_slow ? "正常" : days <= days_until_overstocked ? "滞销" : "积压";
}

std::optional<QString> shortage_mark(Decimal quantity, Decimal minimum) {
    // Stock exactly at the minimum already counts as short.
    if (quantity > minimum) return std::nullopt;
    return "库存不足";
}

}  // namespace ledgerbox::books
