/*
 * Defines the goods catalogue, answers questions about it and keeps copies of its data in step. A
 * goods name is the link to barcodes and document lines, so a change to a record has to be carried
 * along: only_goods_named() takes a GoodsCopy, copy_goods_into_row() puts it into a list, and
 * carry_goods_into_documents() into stored lines. merge_duplicate_goods() tidies the stored tables
 * in one unit of work.
 */
#include "books/catalogues/goods.h"

#include "books/catalogues/upkeep.h"
#include "books/document.h"
#include "books/names.h"

namespace ledgerbox::books {

ListDefinition goods_list() {
    return {
        .title = "商品目录",
        .query =
            "SELECT id, idbh, spmc, spbh, splb, ggxh, spys, spdw, spjj, spsj1, spsj2, spsj3, kcslmin,"
            " cbjflag, demo FROM goods ORDER BY id",
        .columns = {hidden_column("id", Type::Integer), hidden_column("idbh", Type::Integer),
                    text_column("spmc", "商品名称", 190).editable(),
                    text_column("spbh", "货号", 110).editable(), text_column("splb", "类别", 70).editable(),
                    text_column("ggxh", "规格", 80).editable(), text_column("spys", "颜色", 60).editable(),
                    text_column("spdw", "单位", 50).editable(),
                    price_column("spjj", "进货价", 80).editable().not_negative(),
                    price_column("spsj1", "零售价1", 80).editable().not_negative(),
                    price_column("spsj2", "零售价2", 80).editable().not_negative(),
                    price_column("spsj3", "零售价3", 80).editable().not_negative(),
                    quantity_column("kcslmin", "库存下限", 80).editable().not_negative(),
                    hidden_column("cbjflag"), text_column("demo", "备注", 130).editable()},
        .table = "goods",
    };
}

QStringList dw_ware_stock_splb(Transaction& db) {
    return distinct_names(db, "SELECT DISTINCT splb FROM goods");
}

QStringList dw_stock_ggdw(Transaction& db) { return distinct_names(db, "SELECT DISTINCT spdw FROM goods"); }

bool has_goods_named(Transaction& db, const QString& spmc) {
    return db.query("SELECT 1 FROM goods WHERE spmc = ?", {spmc}).next();
}

// The caller supplies the wildcards; a pattern without any has to match the whole name.
bool has_goods_like(Transaction& db, const QString& pattern) {
    return db.query("SELECT 1 FROM goods WHERE spmc LIKE ?", {pattern}).next();
}

std::optional<GoodsCopy> only_goods_named(Transaction& db, const Value& spmc) {
    Cursor row = db.query("SELECT spbh, spdw, spys, ggxh, splb, spjj FROM goods WHERE spmc = ?", {spmc});
    if (!row.next()) return std::nullopt;
    const auto text = [&](int column) { return row.value(column, Type::Text); };
    // The copy is taken before the cursor moves on. The second next() below only finds out whether
    // the name is ambiguous, in which case no record is preferred.
    const GoodsCopy goods{spmc, text(0), text(1), text(2), text(3), text(4), row.value(5, Type::Number)};
    return row.next() ? std::nullopt : std::optional(goods);
}

void copy_goods_into_row(DataStore& list, int row, const GoodsCopy& goods) {
    list.set_item(row, "spmc", goods.spmc);
    list.set_item(row, "spbh", goods.spbh);
    list.set_item(row, "spdw", goods.spdw);
    list.set_item(row, "spys", goods.spys);
    list.set_item(row, "ggxh", goods.ggxh);
    list.set_item(row, "splb", goods.splb);
    list.set_item(row, "spjj", goods.spjj);
}

void carry_goods_into_documents(Transaction& db, const Value& old_name, const GoodsCopy& goods) {
    // The order fixes the numbers in the statement: ?1 is the old name, ?2 the new one, and ?3 to
    // ?6 are number, colour, model and unit. The unit is `spdw` in the catalogue but `ggdw` in the
    // lines.
    Arguments arguments = {old_name, goods.spmc};
    // Lines are stored with dashes for missing attributes, so the copy gets them too. Otherwise an
    // empty colour would differ from the stored "--" and the lines would be rewritten for nothing.
    for (const Value& attribute : {goods.spbh, goods.spys, goods.ggxh, goods.spdw})
        arguments.push_back(attribute_or_dashes(attribute.text()));
    // The comparison of all five values leaves lines alone that already agree.
    db.execute(
        "UPDATE document_line SET (spmc, spbh, spys, ggxh, ggdw) = (?2, ?3, ?4, ?5, ?6)"
        " WHERE spmc = ?1 AND (spmc, spbh, spys, ggxh, ggdw) <> (?2, ?3, ?4, ?5, ?6)",
        arguments);
}

void merge_duplicate_goods(Transaction& db) {
    UnitOfWork unit(db);
    // Of ids 3, 7 and 9 with one name, 3 stays. The lowest id is never deleted, so the order of
    // deletion does not matter. Records with a null name stay as well, since the comparison with a
    // null minimum is not true.
    db.execute("DELETE FROM goods WHERE id > (SELECT min(id) FROM goods AS same WHERE spmc = goods.spmc)");
    for (const std::string table : {"goods", "goods_barcode"}) {
        // Has to follow the deletion, or the places would have gaps where duplicates were.
        renumber_and_fill_gaps(db, table);
        // Nulls have become dashes by now; this turns "/" into the same mark. The category is not
        // in the list and keeps a "/".
        for (const std::string column : {"spbh", "spys", "ggxh", "spdw"})
            db.execute("UPDATE " + table + " SET " + column + " = ? WHERE " + column + " = '/'",
                       {no_attribute});
    }
    for (const std::string column : {"spsj1", "spsj2", "spsj3", "kcslmin"})
        db.execute("UPDATE goods SET " + column + " = 0 WHERE " + column + " IS NULL");
    // IS NOT also holds for null, which <> would pass over.
    db.execute("UPDATE goods SET cbjflag = ?1 WHERE cbjflag IS NOT ?1", {weighted_average});
    unit.commit();
}

}  // namespace ledgerbox::books
