/*
 * Lists the whole stock either by goods name, in dw_1, or in detail by variety and warehouse, in
 * dw_2. A double click in either view leads to the movements behind the row, and two buttons open
 * related stock windows.
 */
#include "books/reports/stock/stock_lists.h"
#include "report/stock/stock_report.h"

namespace ledgerbox {
namespace {

constexpr auto by_name = "按商品名称查询";
constexpr auto by_detail = "按商品明细查询";

// All the stock, by goods name or by variety and warehouse.
class OverviewWindow : public StockReport {
public:
    explicit OverviewWindow(const QString& name) : StockReport(name, "库存一览表") {
        ddlb_1.set_items({by_name, by_detail});
        add_criterion("查询方式", ddlb_1);
        add_query_button("cb_1", [this] { query(); });

        add_button("cb_7", "进销统计(&T)", "chart", [] { open_window("w_stock_sales_query"); });
        add_button("cb_8", "仓库查询(&W)", "stock", [] { open_window("w_stock_sales_query_mdmc"); });
        // Smallest quantity first, with equal quantities in order of name.
        add_sort_button("cb_2", "按数量排序", "sl A,spmc A");
        add_find_button("cb_3");
        add_print_button("cb_4");
        add_close_button("cb_5");
        st_2.blink();

        dw_1.on_double_click([](Row row) {
            if (!row) return;
            // A row here stands for a name, so the name alone is handed over and the parameter
            // says to search by it. It must be set before the window opens.
            gstr_find.search_key = row.text("spmc");
            reopen_window("w_stock_sales_spmc", "名称");
        });
        // A row here belongs to one warehouse, so the warehouse goes along with it.
        dw_2.on_double_click([](Row row) { open_records(row, row.text("mdmc")); });
    }

private:
    // Nothing is counted on opening; the stock is read only when a query is asked for.
    void open() override { dw_1.setFocus(); }

    void query() {
        if (ddlb_1.text() == by_name)
            query_stock(dw_1, [this] { books::retrieve_stock_by_name(SQLCA, dw_1); });
        else
            query_stock(dw_2, [this] { books::retrieve_all_stock(SQLCA, dw_2); });
        st_2.setText("提示：双击选中行可查询商品进出仓库明细");
    }

    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
    DataWindow& dw_1 = add_cost_view("dw_1", books::stock_by_name_list("库存一览表"));
    DataWindow& dw_2 = add_cost_view("dw_2", books::stock_detail_list("库存明细表"));
    HintLine& st_2 = add_hint("st_2", "提示：选择查询方式后按“查询”（F5）统计库存。");
};

const WindowClass<OverviewWindow> w_stock_sales_group("w_stock_sales_group");

}  // namespace
}  // namespace ledgerbox
