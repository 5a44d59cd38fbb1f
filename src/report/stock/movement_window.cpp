/*
 * Totals what came in and what was sold of each goods over a period. A double click leads to the
 * trade of that goods in another window, which gets its dates, name and code through the shared
 * gstr_find.
 */
#include "books/reports/stock/goods_trade.h"
#include "report/stock/stock_report.h"

namespace ledgerbox {
namespace {

// What came in and what was sold of each goods in a period.
class MovementWindow : public StockReport {
public:
    explicit MovementWindow(const QString& name) : StockReport(name, "商品进销统计") {
        add_period();
        add_query_button("cb_6", [this] {
            compute([this] {
                books::retrieve_stock_movement(SQLCA, dw_1, period_for(dw_1));
                // The code decides between goods of the same name, so their order is settled.
                dw_1.sort("spmc A,spbh A");
            });
        });

        add_sort_button("cb_3", "按名称排序", "spmc A");
        add_find_button("cb_1");
        add_print_button("cb_2");
        add_close_button("cb_5");
        add_hint("st_1", "提示：双击一行查看该商品的进销明细。进货含期初库存，进货和销售均已扣除退货。")
            .blink();

        dw_1.on_double_click([this](Row) { open_trade_of(dw_1.current()); });
    }

private:
    void open_trade_of(Row row) const {
        if (!row) return;
        // The dates are those in the pickers at the moment of the double click. gstr_find is
        // filled completely before the window is reopened.
        gstr_find.date_from = period().start;
        gstr_find.date_to = period().end;
        gstr_find.search_key = row.text("spmc");
        gstr_find.goods_code = row.text("spbh");
        reopen_window("w_stock_sales_spmc_mdmc");
    }

    DataWindow& dw_1 = add_cost_view("dw_1", books::stock_movement_list("商品进销统计表"));
};

const WindowClass<MovementWindow> w_stock_sales_query("w_stock_sales_query");

}  // namespace
}  // namespace ledgerbox
