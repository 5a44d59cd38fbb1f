#pragma once

#include "books/entry/lookups.h"
#include "platform/list/data_store.h"

// How goods get into the line list of a document window. The pickers and the windows share it.
namespace ledgerbox {

// The edit that holds a goods document's party, and the list or form of any document window.
inline constexpr auto party_field = "sle_1";
inline constexpr auto entry_list = "dw_1";

// The kind of goods document that the window of this class name enters; empty for any other name.
QString goods_kind_of_window(const QString& class_name);

// Sales and customer returns: their lines have a cost beside the price.
bool is_sales_side(const QString& types);

// The names under which a kind's line list holds its figures.
struct LineColumns {
    QString quantity, price, amount;
};
LineColumns line_columns(const QString& types);

// Number, name, barcode, unit, colour and model.
void write_goods(DataStore& lines, int row, const books::PickedGoods& goods);

// The unit cost and the price of a sales-side line, by the party's last purchase of its goods. A
// return's cost is negative. False if there was no such purchase: the price is then 0, and so is a
// return's cost.
bool write_sale_terms(DataStore& lines, int row, const QString& types, const QString& khmc);

// For goods that the party never bought, on a sales-side line that has no price or cost yet: the
// catalogue's first sale price, and on a return the average cost.
void write_usual_terms(DataStore& lines, int row, const QString& types);

// A return without a cost gets the average cost: goods that come back free would understate the profit,
// and thin out the average cost of the stock.
void write_average_cost(DataStore& lines, int row, const QString& types);

}  // namespace ledgerbox
