#include "books/names.h"
#include "books/reports/balances.h"
#include "finance/report_window.h"

namespace ledgerbox {
namespace {

struct Side {
    books::Account account;
    QString title;
    QString party_caption, balance_caption;
    QString offset_question;
    QString ledger;
};

ListDefinition balance_list(const Side& side) {
    return {
        .title = side.title,
        .columns = {text_column("khmc", side.party_caption, 320),
                    money_column("ready_money", side.balance_caption, 160)
                        .totalled()
                        .colored("if(ready_money < 0, rgb(198, 40, 40), 0)")},
        .sort = "khmc A",
    };
}

class BalancesWindow : public ReportWindow {
public:
    BalancesWindow(const QString& name, const Side& side) : ReportWindow(name, side.title), side_(side) {
        add_period();
        add_criterion("操作员", ddlb_1);
        add_query_button("cb_3", [this] { wf_query_balances(); });

        add_button("cb_1", "排序(&O)", "sort", [this] { dw_1.sort("ready_money D"); });
        add_button("cb_4", "查找(&F)", "find", [this] { open_window("w_query_khmc", class_name()); });
        add_button("cb_2", "打印(&P)", "print", [this] { print(dw_1); });
        add_close_button("cb_5");
        add_hint("st_1", "提示：双击一行，查看往来明细和对账单。").blink();

        dw_1.on_double_click([this](Row row) {
            if (row) open_window(side_.ledger, row.text("khmc"));
        });
    }

private:
    void open() override {
        ddlb_1.set_items(books::dw_emp(SQLCA));
        dw_1.filter("ready_money <> 0");
        dw_1.set_text(period_text, "全部日期");
        show_balances(Period::all_time());
        dw_1.setFocus();
    }

    void wf_query_balances() { show_balances(period_for(dw_1)); }

    void show_balances(Period period) {
        compute([&] {
            const auto balances = books::balances(SQLCA, side_.account, period, ddlb_1.text());
            const bool offset = ask("", side_.offset_question, Icon::Exclamation);
            dw_1.fill([&](const auto& add) {
                for (const books::Balance& each : balances)
                    add({each.khmc, offset ? each.own - each.other : each.own});
            });
        });
    }

    const Side side_;
    DropDown& ddlb_1 = make<DropDown>("ddlb_1", DropDown::Kind::Filter);
    DataWindow& dw_1 = add_list("dw_1", balance_list(side_));
};

const WindowClass<BalancesWindow> w_report_cred_group("w_report_cred_group",
                                                      Side{books::Account::Receivable, "应收款查询",
                                                           "客户名称", "应收款余额",
                                                           "是否与应付款账目相冲抵?", "w_report_cred"});
const WindowClass<BalancesWindow> w_report_debt_group("w_report_debt_group",
                                                      Side{books::Account::Payable, "应付款查询",
                                                           "供货商名称", "应付款余额",
                                                           "是否与应收款账目相冲抵?", "w_report_debt"});

}  // namespace
}  // namespace ledgerbox
