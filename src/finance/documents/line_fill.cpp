/*
 * Puts picked goods and their terms into a row of a document's line list. `write_goods` has to
 * come first, because the functions for prices and costs look them up by the goods name they read
 * from the row. `write_sale_terms` then takes the party's last terms, and when it finds none
 * `write_usual_terms` can fill what is still zero.
 */
#include "finance/documents/line_fill.h"

#include "books/kinds.h"

namespace ledgerbox {

QString goods_kind_of_window(const QString& class_name) {
    static const QHash<QString, QString> kinds = {
        {"w_ware_sales", books::sale},
        {"w_ware_sales_modify", books::sale},
        {"w_ware_stock", books::purchase},
        {"w_ware_stock_modify", books::purchase},
        {"w_ware_sales_reback", books::customer_return},
        {"w_ware_sales_reback_modify", books::customer_return},
        {"w_ware_stock_reback", books::supplier_return},
        {"w_ware_stock_reback_modify", books::supplier_return},
        {"w_ware_stock_setvalue", books::opening_stock},
    };
    return kinds.value(class_name);
}

bool is_sales_side(const QString& types) { return types == books::sale || types == books::customer_return; }

LineColumns line_columns(const QString& types) {
    return is_sales_side(types) ? LineColumns{"xssl", "spsj", "xsje"} : LineColumns{"jhsl", "spjj", "ysje"};
}

void write_goods(DataStore& lines, int row, const books::PickedGoods& goods) {
    lines.set_item(row, "spbh", goods.spbh);
    lines.set_item(row, "spmc", goods.spmc);
    lines.set_item(row, "sptm", goods.sptm);
    lines.set_item(row, "ggdw", goods.spdw);
    lines.set_item(row, "spys", goods.spys);
    lines.set_item(row, "ggxh", goods.ggxh);
}

bool write_sale_terms(DataStore& lines, int row, const QString& types, const QString& khmc) {
    const Value spmc = lines.item(row, "spmc");
    const std::optional<books::LastSale> last = books::last_sale(SQLCA, spmc, khmc);
    const auto [price, unit_cost] = last.value_or(books::LastSale());
    // A sale takes the present cost, a return the cost of the last sale. Taking the absolute value
    // first makes the sign certain: 12.5 and -12.5 both become -12.5.
    lines.set_item(row, "xscb", types == books::sale ? books::f_cost_price(SQLCA, spmc) : -unit_cost.abs());
    lines.set_item(row, "spsj", price);
    return last.has_value();
}

void write_usual_terms(DataStore& lines, int row, const QString& types) {
    // Only a price of zero is replaced, so one already on the line stays.
    if (lines.item(row, "spsj").number() == 0)
        lines.set_item(row, "spsj", books::goods_terms(SQLCA, lines.item(row, "spmc")).spsj1.number());
    write_average_cost(lines, row, types);
}

void write_average_cost(DataStore& lines, int row, const QString& types) {
    // Sale lines, and returns that have a cost, are left alone; if no average is known the cost
    // stays zero.
    if (types == books::customer_return && lines.item(row, "xscb").number() == 0)
        lines.set_item(row, "xscb", -books::f_cost_price(SQLCA, lines.item(row, "spmc")).value_or(0));
}

}  // namespace ledgerbox
