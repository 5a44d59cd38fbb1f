/*
 * Answers what the entry of a document asks about goods: which records a name or barcode stands
 * for, their terms, the last sale to a party and the present cost. Names may be repeated in the
 * catalogue, so lookups that give one record take the oldest by id, while goods_named() gives them
 * all. Everything here reads and nothing writes.
 */
#include "books/entry/lookups.h"

#include "books/kinds.h"

namespace ledgerbox::books {
namespace {

// Expects eight columns in this order: number, name, barcode, unit, colour, model, category,
// price. Both callers have to select them so.
PickedGoods picked(const Cursor& row) {
    const auto text = [&](int column) { return row.value(column, Type::Text); };
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6), row.number(7)};
}

}  // namespace

std::vector<PickedGoods> goods_named(Transaction& db, const QString& spmc) {
    std::vector<PickedGoods> found;
    // The barcode is looked up once and selected as a constant through ?2, so records that share
    // the name all show the same one.
    for (Cursor row = db.query(
             "SELECT spbh, spmc, ?2, spdw, spys, ggxh, splb, spjj FROM goods WHERE spmc = ?1 ORDER BY id",
             {spmc, barcode_of(db, spmc)});
         row.next();)
        found.push_back(picked(row));
    return found;
}

std::optional<PickedGoods> goods_with_barcode(Transaction& db, const QString& sptm) {
    // A barcode's copy of the purchase price may be older than the catalogue's.
    Cursor row = db.query(R"(
        SELECT spbh, spmc, sptm, spdw, spys, ggxh, splb,
               coalesce((SELECT spjj FROM goods WHERE goods.spmc = goods_barcode.spmc ORDER BY id), spjj)
        FROM goods_barcode WHERE sptm = ? ORDER BY id)",
                          {sptm});
    return row.next() ? std::optional(picked(row)) : std::nullopt;
}

Value barcode_of(Transaction& db, const Value& spmc) {
    Cursor row = db.query("SELECT sptm FROM goods_barcode WHERE spmc = ? ORDER BY id", {spmc});
    // A name without a barcode gives an empty text and not null.
    return row.next() ? row.value(0, Type::Text) : Value("");
}

bool has_barcode_like(Transaction& db, const QString& pattern) {
    return db.count("SELECT EXISTS (SELECT 1 FROM goods_barcode WHERE sptm LIKE ?)", {pattern}) > 0;
}

GoodsTerms goods_terms(Transaction& db, const Value& spmc) {
    Cursor row =
        db.query("SELECT spsj1, spsj2, spsj3, cbjflag, demo FROM goods WHERE spmc = ? ORDER BY id", {spmc});
    // For an unknown name the terms are left as a default GoodsTerms has them.
    if (!row.next()) return {};
    return {row.value(0, Type::Number), row.value(1, Type::Number), row.value(2, Type::Number),
            row.value(3, Type::Text), row.value(4, Type::Text)};
}

std::optional<LastSale> last_sale(Transaction& db, const Value& spmc, const QString& khmc) {
    // Walks the party's documents, newest first, and asks the index of lines about each: even the
    // best customer has far fewer documents than the best-selling goods item has lines.
    Cursor row = db.query(R"(
        SELECT price, unit_cost FROM document CROSS JOIN document_line
            ON (spmc, line_types, line_rq, document_line.bh) = (?1, types, rq, document.bh)
        WHERE khmc = ?2 AND types = ?3 ORDER BY rq DESC, document.bh DESC, line DESC LIMIT 1)",
                          {spmc, khmc, sale});
    return row.next() ? std::optional(LastSale{row.number(0), row.number(1)}) : std::nullopt;
}

std::optional<Decimal> f_cost_price(Transaction& db, const Value& spmc) {
    Cursor held = db.query("SELECT sum(net_cost), sum(sl) FROM stock WHERE spmc = ?", {spmc});
    // A cost of 300 for 40 pieces gives 7.5. Both sums have to be positive: stock may be zero or
    // negative, and a quotient would then be impossible or meaningless.
    if (held.next() && held.number(0) > 0 && held.number(1) > 0)
        return held.number(0).divided_by(held.number(1), Decimal::stored_places);
    // Without usable stock the newest purchase or opening stock line gives the price, and failing
    // that the oldest goods record. If neither has one, the result is empty and not 0, so the
    // caller can tell an unknown cost from a free item.
    const Value price = db.value(Type::Number, R"(
        SELECT coalesce((SELECT price FROM document_line WHERE spmc = ?1 AND line_types IN (?2, ?3)
                         ORDER BY line_rq DESC, bh DESC, line DESC),
                        (SELECT spjj FROM goods WHERE spmc = ?1 ORDER BY id)))",
                                 {spmc, purchase, opening_stock});
    return price.is_null() ? std::nullopt : std::optional(price.number());
}

}  // namespace ledgerbox::books
