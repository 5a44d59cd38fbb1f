/*
 * Analyses the sales of a period, net of returns, either by goods or by customer. The choice in
 * ddlb_1 decides whether dw_1 or dw_2 is filled, and the user is then asked whether to drop the
 * rows without any quantity.
 */
#include "books/reports/stock/goods_trade.h"
#include "report/stock/stock_report.h"

namespace ledgerbox {
namespace {

constexpr auto by_amount = "按销售金额查询";
constexpr auto by_customer = "按客户查询";

class GrossProfitWindow : public StockReport {
public:
    explicit GrossProfitWindow(const QString& name) : StockReport(name, "销售统计分析") {
        add_period();
        ddlb_1.set_items({by_amount, by_customer});
        add_criterion("查询方式", ddlb_1);
        add_query_button("cb_6", [this] { compute([this] { query(); }); });

        // The order of the rows would rank the goods by a figure that is hidden.
        add_sort_button("cb_3", "按毛利率排序", "gro_rate D").setEnabled(!hides_cost());
        add_find_button("cb_1");
        add_print_button("cb_2");
        add_close_button("cb_5");
        add_hint("st_hint", "提示：数量和金额均已扣除销售退货。");
    }

private:
    void query() {
        if (ddlb_1.text() == by_amount) {
            begin_query(dw_1);
            books::retrieve_profit_by_goods(SQLCA, dw_1, period_for(dw_1));
            // Puts the best-selling goods first by amount. The list by customer keeps the order in
            // which it was retrieved.
            dw_1.sort("xsje D");
        } else {
            begin_query(dw_2);
            books::retrieve_profit_by_customer(SQLCA, dw_2, period_for(dw_2));
        }
        // Goods sold and returned in equal number, say 5 and 5, come to 0 and are dropped. A
        // negative quantity stays, since only zero is excluded.
        if (ask("提示", "是否过滤销售数量为零的商品？", Icon::Exclamation)) shown().filter("xssl<>0");
    }

    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
    DataWindow& dw_1 = add_cost_view("dw_1", books::profit_by_goods_list("商品销售统计表"));
    DataWindow& dw_2 = add_cost_view("dw_2", books::profit_by_customer_list("客户销售统计表"));
};

const WindowClass<GrossProfitWindow> w_stock_sales_query_gro("w_stock_sales_query_gro");

}  // namespace
}  // namespace ledgerbox
