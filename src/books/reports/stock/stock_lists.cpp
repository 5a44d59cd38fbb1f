/*
 * Fills the lists of stock on hand, either summed by goods name or row by row. Quantities come
 * from the `stock` table, while value and status are worked out for each row by the stock rules,
 * from receipts and latest movements, and so cost further queries per row. The detail retrievals
 * differ in which rows they select and share one filling routine, which relies on a fixed order of
 * the selected columns.
 */
#include "books/reports/stock/stock_lists.h"

#include "books/reports/stock/stock_rules.h"

namespace ledgerbox::books {
namespace {

Column quantity_on_hand() {
    return quantity_column("sl", "库存数量", 120)
        .totalled("compute_2")
        .colored("if(sl < 0, rgb(198, 40, 40), 0)");
}

Column value_on_hand() { return money_column("je", "库存金额", 140).totalled("compute_3"); }

// Black is for normal stock and orange for slow stock; any other status, negative or overstocked,
// falls through to red.
Column status() {
    return text_column("flag1", "库存状态", 90)
        .centred()
        .colored("if(flag1 = '正常', 0, if(flag1 = '滞销', rgb(178, 98, 0), rgb(198, 40, 40)))");
}

// `rows` gives the key, the quantity and the purchase price. A row with a gap in its key cannot be
// matched to its own receipts, so it is valued at those of its goods name in all warehouses.
void fill_details(Transaction& db, DataStore& list, Cursor rows, bool warehouse_is_key) {
    list.fill([&](const DataStore::AddRow& add) {
        while (rows.next()) {
            // The key takes the colour before the specification, while the row added below has
            // them the other way round, as stock_detail_list does. Changing either order alone
            // would put values under the wrong heading.
            const StockKey key{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4)};
            const Decimal sl = rows.number(5);
            // An empty warehouse counts as a gap only when `warehouse_is_key` is set. Otherwise
            // the receipts are looked up under the empty warehouse name.
            const bool complete = key.names_a_variety() && !(warehouse_is_key && key.mdmc.isEmpty());
            add({key.spmc, key.spbh, key.ggxh, key.spys, key.mdmc, sl, rows.value(6, Type::Number),
                 of_stock_value(sl, complete ? receipts_of(db, key) : receipts_of(db, key.spmc)),
                 of_stock_status(db, sl, key.spmc, key.mdmc)});
        }
    });
}

void fill_details_where(Transaction& db, DataStore& list, const std::string& condition,
                        const QString& argument) {
    // The NULL holds the place of the purchase price, which fill_details reads as column 6.
    // `condition` must contain exactly one placeholder, for `argument`.
    fill_details(
        db, list,
        db.query("SELECT spmc, spbh, spys, ggxh, mdmc, sl, NULL FROM stock WHERE " + condition, {argument}),
        false);
}

}  // namespace

ListDefinition stock_by_name_list(const QString& title) {
    return {.title = title,
            .columns = {text_column("spmc", "商品名称", 300), quantity_on_hand(), value_on_hand(), status(),
                        text_column("flag2", "库存预警", 90).centred().colored("rgb(198, 40, 40)")}};
}

void retrieve_stock_by_name(Transaction& db, DataStore& list) {
    list.fill([&](const DataStore::AddRow& add) {
        // The subquery yields a single minimum even if several goods share the name: that of the
        // lowest id.
        for (Cursor row = db.query(R"(
                SELECT spmc, sum(sl), (SELECT kcslmin FROM goods WHERE goods.spmc = stock.spmc ORDER BY id)
                FROM stock GROUP BY spmc)");
             row.next();) {
            const QString spmc = row.text(0);
            const Decimal sl = row.number(1);
            // Stock without a goods name shows only its quantity, as there is no name by which to
            // find receipts, sales or a minimum.
            if (spmc.isEmpty())
                add({spmc, sl});
            else
                add({spmc, sl, of_stock_value(sl, receipts_of(db, spmc)), of_stock_status(db, sl, spmc),
                     shortage_mark(sl, row.number(2))});
        }
    });
}

ListDefinition stock_detail_list(const QString& title) {
    return {.title = title,
            .columns = {text_column("spmc", "商品名称", 220), text_column("spbh", "货号", 110),
                        text_column("ggxh", "规格", 110), text_column("spys", "颜色", 80),
                        text_column("mdmc", "仓库", 100), quantity_on_hand(), price_column("spjj", "进货价"),
                        value_on_hand(), status()}};
}

void retrieve_all_stock(Transaction& db, DataStore& list) {
    // The price belongs to the goods name, so all varieties of one name show the same `spjj`. It
    // plays no part in the value, which comes from the receipts.
    fill_details(db, list, db.query(R"(
        SELECT spmc, spbh, spys, ggxh, mdmc, sl, (SELECT spjj FROM goods WHERE goods.spmc = stock.spmc ORDER BY id)
        FROM stock)"),
                 true);
}

void retrieve_stock_in_warehouse(Transaction& db, DataStore& list, const QString& mdmc) {
    fill_details_where(db, list, "mdmc = ?", mdmc);
}

void retrieve_stock_named(Transaction& db, DataStore& list, const QString& part_of_name) {
    // The part may stand anywhere in the name, and an empty part matches every name.
    fill_details_where(db, list, "spmc LIKE ?", u'%' + part_of_name + u'%');
}

}  // namespace ledgerbox::books
