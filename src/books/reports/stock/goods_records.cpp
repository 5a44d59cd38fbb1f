/*
 * Lists the lines that moved one goods and puts each on the purchase or the sales side. The three
 * retrievals share one query and differ only in how far they narrow it: to a name, to a variety in
 * a warehouse, or to a name and number within a period. Their result columns must match those of
 * goods_records_list.
 */
#include "books/reports/stock/goods_records.h"

namespace ledgerbox::books {
namespace {

std::string records_where(const std::string& condition) {
    // `stock` is the direction in which a kind moves the stock, and the sales side reverses it. A
    // sale of 5 gives `sl` -5 and `xssl` 5; a customer's return of 2 gives `sl` 2 and `xssl` -2.
    // Prices stay unsigned, and the other side's columns are NULL. Kinds that leave the stock
    // alone drop out. Conditions number their parameters from ?2, as ?1 is the goods name.
    return R"(
        SELECT rq, bh, types, khmc, spmc, mdmc, stock * quantity AS sl,
               iif(sold, NULL, stock * quantity) AS jhsl, iif(sold, NULL, price) AS spjj,
               iif(sold, NULL, stock * amount) AS jhje,
               iif(sold, -stock * quantity, NULL) AS xssl, iif(sold, price, NULL) AS spsj,
               iif(sold, -stock * amount, NULL) AS xsje
        FROM (SELECT document_line.*, rq, types, khmc, stock, side = 'receivable' AS sold
              FROM document_line CROSS JOIN document USING (bh) CROSS JOIN document_kind USING (types))
        WHERE stock <> 0 AND spmc = ?1 )" +
           condition + " ORDER BY rq, bh, line";
}

}  // namespace

ListDefinition goods_records_list(const QString& title) {
    return {.title = title,
            .columns = {day_column("rq", "日期", 95), text_column("bh", "单据编号", 105),
                        text_column("types", "类型", 75), text_column("khmc", "往来单位", 170),
                        hidden_column("spmc"), text_column("mdmc", "仓库", 75),
                        quantity_column("jhsl", "进货数量", 85).totalled(),
                        price_column("spjj", "进货价", 75), money_column("jhje", "进货金额").totalled(),
                        quantity_column("xssl", "销售数量", 85).totalled(), price_column("spsj", "售价", 75),
                        money_column("xsje", "销售金额").totalled(),
                        quantity_column("sl", "库存增减", 85).totalled("compute_2")},
            .texts = {{"t_goods"}, {.name = "t_4", .label = "库存金额："}}};
}

void retrieve_goods_records(Transaction& db, DataStore& list, const QString& spmc) {
    list.retrieve(db, records_where(""), {spmc});
}

void retrieve_goods_records(Transaction& db, DataStore& list, const StockKey& key) {
    list.retrieve(db, records_where("AND spbh = ?2 AND spys = ?3 AND ggxh = ?4 AND mdmc = ?5"),
                  key.arguments());
}

void retrieve_goods_records(Transaction& db, DataStore& list, const QString& spmc, const QString& spbh,
                            Period period) {
    // Colour, specification and warehouse are left open here, so all varieties under the number
    // appear together.
    list.retrieve(db, records_where("AND spbh = ?2 AND line_rq >= ?3 AND line_rq < ?4"),
                  {spmc, spbh, period.start, period.end});
}

}  // namespace ledgerbox::books
