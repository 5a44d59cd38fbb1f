#pragma once

#include "platform/database/transaction.h"

// What is looked up while a document line is being entered.
namespace ledgerbox::books {

// A goods item as a line receives it. Any of the texts may be null.
struct PickedGoods {
    Value spbh, spmc, sptm, spdw, spys, ggxh, splb;
    Decimal spjj;
};

// Names are not unique. The oldest record comes first.
std::vector<PickedGoods> goods_named(Transaction& db, const QString& spmc);
std::optional<PickedGoods> goods_with_barcode(Transaction& db, const QString& sptm);
// The first that was recorded for the name, or "".
Value barcode_of(Transaction& db, const Value& spmc);
bool has_barcode_like(Transaction& db, const QString& pattern);

// The rest of the oldest goods record of a name; these defaults where there is none.
struct GoodsTerms {
    Value spsj1 = Decimal(), spsj2 = Decimal(), spsj3 = Decimal();
    Value cbjflag = "", demo = "";
};
GoodsTerms goods_terms(Transaction& db, const Value& spmc);

struct LastSale {
    Decimal price;
    Decimal unit_cost;
};
// From the latest sale of the goods to that party.
std::optional<LastSale> last_sale(Transaction& db, const Value& spmc, const QString& khmc);

// The moving average cost of what is in stock. Where that has no meaning: the latest receipt's price,
// else the catalogue's purchase price, else nothing.
std::optional<Decimal> f_cost_price(Transaction& db, const Value& spmc);

}  // namespace ledgerbox::books
