/*
 * Builds the definitions of the picker lists: a query with one argument, and the columns that show
 * its result. A column finds its figure by the result name, so an alias in the query and the key
 * of its column must change together. The goods lists share their leading columns through
 * goods_columns().
 */
#include "books/entry/pick_lists.h"

namespace ledgerbox::books {
namespace {

// The shared columns come first and the further ones follow in the order given.
std::vector<Column> goods_columns(std::initializer_list<Column> further) {
    std::vector<Column> columns = {text_column("spmc", "商品名称", 220), text_column("spbh", "货号", 100),
                                   text_column("ggxh", "规格", 90), text_column("spys", "颜色", 60),
                                   text_column("spdw", "单位", 50)};
    columns.insert(columns.end(), further);
    return columns;
}

}  // namespace

ListDefinition parties_to_pick() {
    return {
        .query = "SELECT khmc, flag, linkman, tel, address FROM party WHERE khmc LIKE ?",
        .columns = {text_column("khmc", "名称", 220), text_column("flag", "类别", 70),
                    text_column("linkman", "联系人", 80), text_column("tel", "电话", 120),
                    text_column("address", "地址", 200)},
        .sort = "khmc A",
    };
}

ListDefinition goods_to_pick() {
    return {
        .query = "SELECT spmc, spbh, ggxh, spys, spdw, splb, spjj, spsj1 FROM goods WHERE spmc LIKE ?",
        .columns = goods_columns({text_column("splb", "类别", 80), price_column("spjj", "进货价"),
                                  price_column("spsj1", "零售价1")}),
        .sort = "spmc A",
    };
}

// Both conditions use ?1, so a single argument serves barcode and name. The id settles the order
// of equal barcodes.
ListDefinition barcodes_to_pick() {
    std::vector<Column> columns = goods_columns({});
    columns.insert(columns.begin(), text_column("sptm", "条形码", 140));
    return {
        .query =
            "SELECT sptm, spmc, spbh, ggxh, spys, spdw FROM goods_barcode"
            " WHERE sptm LIKE ?1 OR spmc LIKE ?1 ORDER BY sptm, id",
        .columns = columns,
    };
}

// Goods names can repeat, so several rows may come back, in the order of their ids. Only the three
// prices can be edited.
ListDefinition sale_prices_to_pick() {
    return {
        .query =
            "SELECT spmc, spbh, ggxh, spys, spdw, spsj1, spsj2, spsj3 FROM goods WHERE spmc = ? ORDER BY id",
        .columns = goods_columns({price_column("spsj1", "零售价1").editable(),
                                  price_column("spsj2", "零售价2").editable(),
                                  price_column("spsj3", "零售价3").editable()}),
    };
}

// SQLite keeps the order of a CROSS JOIN: it finds the lines of the goods first and then the
// document of each. Returns are left out by the line type. Within one moment the higher document
// number, then the higher line, comes first.
ListDefinition costs_to_pick() {
    return {
        .query = R"(
            SELECT rq, bh, types, khmc, mdmc, quantity AS jhsl, price AS spjj
            FROM document_line CROSS JOIN document USING (bh)
            WHERE spmc = ? AND line_types IN ('进货', '期初库存') ORDER BY rq DESC, bh DESC, line DESC)",
        .columns = {day_column("rq", "日期"), text_column("bh", "单号", 110),
                    text_column("types", "类型", 80), text_column("khmc", "供货商", 200),
                    text_column("mdmc", "仓库", 80), quantity_column("jhsl", "数量"),
                    price_column("spjj", "进货价")},
    };
}

}  // namespace ledgerbox::books
