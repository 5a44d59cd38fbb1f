/*
 * Shows stock through one window class that is registered twice, once to query by warehouse and
 * once by part of a goods name. The Criterion given at registration supplies the captions, the
 * choices of the drop-down and the retrieval. Opening only fills the choices; the query button or
 * Enter then runs the query through StockReport. A double click hands the row on to the window
 * with its records.
 */
#include "books/names.h"
#include "books/reports/stock/stock_lists.h"
#include "report/stock/stock_report.h"

namespace ledgerbox {
namespace {

// What the operator narrows the stock by.
struct Criterion {
    QString title, label, hint;
    bool is_warehouse;
    QStringList (*choices)(Transaction&);
    void (*retrieve)(Transaction&, DataStore&, const QString&);
};

// The stock of one warehouse, or of the goods whose names contain a text.
class StockQueryWindow : public StockReport {
public:
    StockQueryWindow(const QString& name, const Criterion& criterion)
        : StockReport(name, criterion.title), criterion_(criterion) {
        add_criterion(criterion.label, ddlb_1);
        add_query_button("cb_5", [this] { query(); });
        ddlb_1.on_enter([this] { query(); });

        add_sort_button("cb_1", "按数量排序", "sl A");
        add_find_button("cb_2");
        add_print_button("cb_3");
        add_close_button("cb_4");
        st_1.blink();

        // Hidden here for every operator, whatever add_cost_view has decided from their rights.
        dw_1.set_visible("spjj", false);
        dw_1.on_double_click([this](Row row) {
            // The records are asked for one warehouse. In the warehouse query it comes from the
            // drop-down, in the goods query from the row's own mdmc.
            open_records(row, criterion_.is_warehouse ? ddlb_1.text() : row.text("mdmc"));
        });
    }

private:
    void open() override {
        ddlb_1.set_items(criterion_.choices(SQLCA));
        ddlb_1.setFocus();
    }

    void query() {
        // The text is copied when the query starts, so that the caption and the retrieval work
        // with the same choice.
        query_stock(dw_1, [this, chosen = ddlb_1.text()] {
            if (!chosen.isEmpty())
                dw_1.set_text(period_text,
                              dw_1.text(period_text) + "　　" + criterion_.label + "：" + chosen);
            criterion_.retrieve(SQLCA, dw_1, chosen);
        });
        st_1.setText("提示：双击商品名称查询进出仓库明细");
    }

    // Must stay declared before the controls below, because their initialisers read it and members
    // are built in the order of declaration.
    const Criterion criterion_;
    DropDown& ddlb_1 =
        make<DropDown>("ddlb_1", criterion_.is_warehouse ? DropDown::Kind::Free : DropDown::Kind::Filter);
    DataWindow& dw_1 = add_cost_view("dw_1", books::stock_detail_list(criterion_.title));
    HintLine& st_1 = add_hint("st_1", criterion_.hint);
};

const WindowClass<StockQueryWindow> w_stock_sales_query_mdmc(
    "w_stock_sales_query_mdmc", Criterion{"仓库库存查询", "仓库", "提示：选择仓库后按“查询”（F5）。", true,
                                          books::dw_stock_mdmc, books::retrieve_stock_in_warehouse});
const WindowClass<StockQueryWindow> w_stock_sales_query_spmc(
    "w_stock_sales_query_spmc",
    Criterion{"商品库存查询", "商品名称", "提示：输入商品名称的一部分后按回车；不输入则查询全部商品。", false,
              books::dw_ware_stock_spmc, books::retrieve_stock_named});

}  // namespace
}  // namespace ledgerbox
