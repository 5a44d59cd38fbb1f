/*
 * Lists the purchases and sales of one goods item, taking the goods and the period from gstr_find.
 * The rows for all parties are fetched on opening and again by the button that shows all. Choosing
 * a party does not query again: it filters the rows already loaded and rewrites the heading to
 * match.
 */
#include "books/names.h"
#include "books/reports/stock/goods_records.h"
#include "report/stock/stock_report.h"

namespace ledgerbox {
namespace {

constexpr auto title = "商品进销明细";

// The purchases and sales of one goods in a period, with all parties or with one.
class TradeByPartyWindow : public StockReport {
public:
    explicit TradeByPartyWindow(const QString& name) : StockReport(name, title) {
        add_criterion("往来单位", ddlb_1);
        add_query_button(
            "cb_3", [this] { show_all(); }, "显示全部(&A)");
        ddlb_1.on_selected([this] { narrow_to_party(); });
        ddlb_1.on_enter([this] { narrow_to_party(); });
        // Emptying the box brings back all parties without waiting for Enter. While a name is
        // being typed, the filter stays as it was until the name is selected or entered.
        connect(&ddlb_1, &QComboBox::editTextChanged, this, [this](const QString& text) {
            if (text.isEmpty()) guarded([this] { narrow_to_party(); });
        });

        add_sort_button("cb_1", "按单位排序", "khmc A,rq A");
        add_print_button("cb_2");
        add_close_button("cb_5");
        add_hint("st_hint", "提示：选择往来单位，只看与该单位的进销记录；退货以负数表示。");
    }

private:
    void open() override {
        show_all();
        ddlb_1.set_items(books::dw_clientml(SQLCA));
        ddlb_1.setFocus();
    }

    void show_all() {
        // The box is emptied first, because narrow_to_party reads it to clear the filter and the
        // heading. Only then are the rows fetched.
        ddlb_1.set_text("");
        narrow_to_party();
        books::retrieve_goods_records(SQLCA, dw_1, spmc_, spbh_, period_);
    }

    void narrow_to_party() {
        const QString party = ddlb_1.text();
        dw_1.filter(party.isEmpty() ? "" : "khmc=" + quoted(party));
        // The four texts go in with a single call of arg, so a goods name that itself contains %2
        // is shown as it is and does not swallow the code.
        dw_1.set_text("t_goods", QString("商品名称：%1　编号：%2　日期：%3　往来单位：%4")
                                     .arg(spmc_, spbh_, period_.caption(), party.isEmpty() ? "全部" : party));
    }

    // Copied, since other windows go on using gstr_find while this one stays open.
    const QString spmc_ = gstr_find.search_key;
    const QString spbh_ = gstr_find.goods_code;
    // These copies are taken while the window is being built, so the caller must have filled
    // gstr_find before opening it.
    const Period period_{gstr_find.date_from, gstr_find.date_to};
    DropDown& ddlb_1 = make<DropDown>("ddlb_1", DropDown::Kind::Filter);
    DataWindow& dw_1 = add_cost_view("dw_1", books::goods_records_list(title));
};

const WindowClass<TradeByPartyWindow> w_stock_sales_spmc_mdmc("w_stock_sales_spmc_mdmc");

}  // namespace
}  // namespace ledgerbox
