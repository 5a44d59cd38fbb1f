/*
 * Holds the table that gives a right its column name, caption and refusal text, and builds the
 * rights of an administrator. The table is read by position: info() in the header turns a Right
 * into an index, so row n has to describe the enumerator whose value is n. Rights uses the same
 * number as a bit position.
 */
#include "books/rights.h"

namespace ledgerbox::books {

std::span<const RightInfo> all_rights() {
    using enum Right;
    // Built on the first call and kept until the program ends, so spans and references into it
    // stay valid. A row too many does not compile, but a row too few does: the last entry would
    // then have empty texts and the value 0, which is purchase_right.
    static const RightInfo table[right_count] = {
        {purchase_right, "purchase_right", "采购进货", "您没有采购进货操作权限!"},
        {sales_right, "sales_right", "商品销售", "您没有商品销售操作权限!"},
        {cash_income_right, "cash_income_right", "现金收入", "您没有现金收入操作权限!"},
        {cash_outlay_right, "cash_outlay_right", "现金支出", "您没有现金支出操作权限!"},
        {supplier_return_right, "supplier_return_right", "库存退货", "您没有库存退货操作权限!"},
        {customer_return_right, "customer_return_right", "顾客退货", "您没有顾客退货操作权限!"},
        {receivables_query_right, "receivables_query_right", "应收款查询", "您没有应收款查询权限!"},
        {payables_query_right, "payables_query_right", "应付款查询", "您没有应付款查询权限!"},
        {stock_query_right, "stock_query_right", "库存一览表", "您没有库存一览表查询权限!"},
        {purchase_detail_query_right, "purchase_detail_query_right", "进货明细表",
         "您没有进货明细表查询权限!"},
        {sales_detail_query_right, "sales_detail_query_right", "销售明细表", "您没有销售明细表查询权限!"},
        {sales_ranking_query_right, "sales_ranking_query_right", "销售统计分析", "您没有销售排行榜查询权限!"},
        {business_summary_query_right, "business_summary_query_right", "经营汇总一览表",
         "您没有经营汇总一览表查询权限!"},
        {opening_balance_right, "opening_balance_right", "期初建账", "您没有期初建账操作权限!"},
        {goods_catalogue_right, "goods_catalogue_right", "商品目录", "您没有商品目录操作权限!"},
        {barcode_right, "barcode_right", "条形码", "您没有条形码操作权限!"},
        {system_maintenance_right, "system_maintenance_right", "系统维护", "您没有系统维护权限!"},
        {operator_setup_right, "operator_setup_right", "操作员设置", "您没有操作员设置权限!"},
        {hide_cost, "hide_cost", "隐藏进价和利润", ""},
        {return_detail_query_right, "return_detail_query_right", "退货明细表", "您没有退货明细表查询权限!"},
        {sales_daily_query_right, "sales_daily_query_right", "销售日报表", "您没有销售日报表查询权限!"},
        {business_daily_query_right, "business_daily_query_right", "营业日报表", "您没有营业日报表查询权限!"},
        {party_directory_right, "party_directory_right", "客户资料", "您没有客户资料操作权限!"},
        {document_modify_right, "document_modify_right", "单据修改", "您没有单据修改操作权限!"},
    };
    return table;
}

// Sets all the flags and then clears hide_cost, in that order, because that flag takes something
// away. A right added to the enum is granted here without further work; another restriction would
// have to be cleared here as well.
Rights Rights::of_administrator() {
    Rights rights;
    rights.flags_.set();
    rights.set(Right::hide_cost, false);
    return rights;
}

}  // namespace ledgerbox::books
