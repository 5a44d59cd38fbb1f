/*
 * Defines the barcode list in a full and a single-column form, and edits the rows of such a list
 * in memory. Nothing here writes to the database: changes stay in the DataStore until its owner
 * saves it.
 */
#include "books/catalogues/barcodes.h"

#include "books/catalogues/upkeep.h"

namespace ledgerbox::books {
namespace {

const std::string select_barcodes =
    "SELECT id, idbh, spmc, sptm, spbh, splb, ggxh, spys, spdw, spjj FROM goods_barcode";

}  // namespace

ListDefinition barcode_list() {
    return {
        .title = "条形码目录",
        .query = select_barcodes + " ORDER BY id",
        .columns = {hidden_column("id", Type::Integer), hidden_column("idbh", Type::Integer),
                    text_column("spmc", "商品名称", 240).editable(),
                    text_column("sptm", "条形码", 180).editable(), text_column("spbh", "货号", 120),
                    text_column("splb", "类别"), text_column("ggxh", "规格"), text_column("spys", "颜色", 80),
                    text_column("spdw", "单位", 60), price_column("spjj", "进货价")},
        .table = "goods_barcode",
    };
}

// Built from barcode_list(), so both keep the same fields and table. The others are hidden and not
// removed, which leaves them there for copy_goods_into_rows() to fill.
ListDefinition dw_commod_sptm_temp() {
    ListDefinition list = barcode_list();
    list.query = select_barcodes + " WHERE spmc = ? ORDER BY id";
    for (Column& column : list.columns)
        if (column.name != u"sptm") column = hidden_column(column.name, column.type);
    return list;
}

void copy_goods_into_rows(DataStore& barcodes, const GoodsCopy& goods) {
    // The copy has no `sptm`, so each row keeps its own barcode.
    for (int row = 1; row <= barcodes.row_count(); ++row) copy_goods_into_row(barcodes, row, goods);
    renumber(barcodes);
}

void delete_empty_barcodes(DataStore& barcodes) {
    // Runs from the last row to the first, so that a deletion does not shift rows still to be
    // visited.
    for (int row = barcodes.row_count(); row >= 1; --row)
        if (barcodes.row(row).text("sptm").isEmpty()) barcodes.delete_row(row);
}

}  // namespace ledgerbox::books
