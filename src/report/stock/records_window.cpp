/*
 * Shows the movements of a goods and the value of what remains. There is no query button: open()
 * takes the subject from the shared gstr_find and the window parameter decides how much of it
 * counts, so the caller has to set both beforehand.
 */
#include "books/reports/stock/goods_records.h"
#include "report/stock/stock_report.h"

namespace ledgerbox {
namespace {

constexpr auto title = "商品进出仓库明细";

// Everything that moved a goods name ("名称") or one variety in one warehouse ("明细"), and the value of
// what is left.
class RecordsWindow : public StockReport {
public:
    explicit RecordsWindow(const QString& name) : StockReport(name, title) {
        add_sort_button("cb_2", "按数量排序", "sl A,spmc A");
        add_print_button("cb_3");
        add_close_button("cb_4");
        add_hint("st_hint", "提示：退货以负数表示；“库存增减”的合计就是现有库存。");
    }

private:
    void open() override {
        const books::StockKey key{gstr_find.search_key, gstr_find.goods_code, gstr_find.colour,
                                  gstr_find.model, gstr_find.remark};
        if (parameter() == u"名称") {
            // Only the name is used, so whatever the other fields of gstr_find still hold does not
            // matter here.
            show_records(dw_1, key.spmc, "商品名称：" + key.spmc);
        } else if (parameter() == u"明细") {
            show_records(dw_3, key,
                         QString("商品名称：%1　编号：%2　规格型号：%3　颜色：%4　仓库：%5")
                             .arg(key.spmc, key.spbh, key.ggxh, key.spys, key.mdmc));
        }
    }

    // The subject is either a name or a full StockKey, and the same steps serve both.
    void show_records(DataWindow& list, const auto& subject, const QString& description) {
        books::retrieve_goods_records(SQLCA, list, subject);
        // The movements add up to the stock on hand, so the total can be taken only after the rows
        // are retrieved.
        const Decimal on_hand = list.total("compute_2").number();
        list.set_text("t_goods", description);
        list.set_text("t_4", books::of_stock_value(on_hand, books::receipts_of(SQLCA, subject)).to_fixed(2));
        show_view(list);
        list.setFocus();
    }

    DataWindow& dw_1 = add_cost_view("dw_1", books::goods_records_list(title));
    DataWindow& dw_3 = add_cost_view("dw_3", books::goods_records_list(title));
};

const WindowClass<RecordsWindow> w_stock_sales_spmc("w_stock_sales_spmc");

}  // namespace
}  // namespace ledgerbox
