#include "books/reports/document_lines.h"

namespace ledgerbox::books {
namespace {

ListDefinition lines_with(const std::string& figures, const std::vector<Column>& figure_columns) {
    ListDefinition list{
        .title = "单据明细",
        .query = "SELECT line, spmc, spbh, ggxh, spys, ggdw, mdmc, " + figures + R"(
                  FROM (SELECT *, iif(line_types IN ('销售退货', '库存退货'), -1, 1) AS sign
                        FROM document_line WHERE bh = ?1)
                  ORDER BY line)",
        .columns = {integer_column("line", "行号", 50), text_column("spmc", "货品名称", 220),
                    text_column("spbh", "货品编号", 110), text_column("ggxh", "规格型号"),
                    text_column("spys", "颜色", 70), text_column("ggdw", "单位", 60),
                    text_column("mdmc", "仓库", 90)},
    };
    list.columns.insert(list.columns.end(), figure_columns.begin(), figure_columns.end());
    return list;
}

}  // namespace

ListDefinition sale_lines() {
    return lines_with(
        "sign * quantity AS xssl, price AS spsj, sign * amount AS xsje, sign * unit_cost AS xscb",
        {quantity_column("xssl", "数量").totalled(), price_column("spsj", "售价"),
         money_column("xsje", "金额").totalled(), price_column("xscb", "单位成本")});
}

ListDefinition purchase_lines() {
    return lines_with("quantity AS jhsl, price AS spjj, amount AS ysje",
                      {quantity_column("jhsl", "数量").totalled(), price_column("spjj", "进价"),
                       money_column("ysje", "金额").totalled()});
}

ListDefinition ledger_lines() {
    return lines_with(
        R"(sign * quantity AS jhsl, price AS spjj, sign * amount AS jhje,
                         sign * quantity AS xssl, price AS spsj, sign * amount AS xsje)",
        {quantity_column("jhsl", "进货数量").totalled(), price_column("spjj", "进价"),
         money_column("jhje", "进货金额").totalled(), quantity_column("xssl", "销售数量").totalled(),
         price_column("spsj", "售价"), money_column("xsje", "销售金额").totalled()});
}

}  // namespace ledgerbox::books
