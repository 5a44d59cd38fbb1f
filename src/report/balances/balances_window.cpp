/*
 * Shows one balance for each party, for receivables or payables, with one window class that a Side
 * adapts to either. Opening the window and pressing the query button both end in show_balances,
 * which fetches the balances, offers to offset them against the other account, and fills the list.
 * A double click passes the party's name on to the ledger window that the Side names.
 */
#include "books/names.h"
#include "books/reports/balances.h"
#include "finance/report_window.h"
#include "report/balances/scope_texts.h"
#include "xls/export/n_cst_exporter.h"

namespace ledgerbox {
namespace {

constexpr auto offset_text = "t_offset";

// What differs between the two windows. The ledger is a window's registered name and must match it
// exactly, since it is looked up by that text.
struct Side {
    books::Account account;
    QString title;
    QString party_caption, balance_caption;
    QString offset_question, offset_remark;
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
        .texts = {{period_text}, {operator_text}, {offset_text}},
    };
}

// Leaves the net balance, which may turn negative: 500 of its own less 800 on the other side gives
// -300, shown in the warning colour. It changes the balances in place, so it must run just once on
// each fetched set.
void wf_offset_balances(std::vector<books::Balance>& balances) {
    for (books::Balance& each : balances) each.own -= each.other;
}

class BalancesWindow : public ReportWindow {
public:
    BalancesWindow(const QString& name, const Side& side) : ReportWindow(name, side.title), side_(side) {
        add_period();
        add_criterion("操作员", ddlb_1);
        add_query_button("cb_3", [this] { wf_query_balances(); });

        add_sort_button("cb_1", "按余额排序", "ready_money D");
        add_find_button("cb_4");
        if (side.account == books::Account::Receivable) {
            on("ue_export", [this] { xls::export_to_chosen_file(dw_1); });
            add_button("cb_2", "导出Excel(&E)", "export", [this] { trigger("ue_export"); });
        } else {
            add_print_button("cb_2");
        }
        add_close_button("cb_5");
        add_hint("st_1",
                 "提示：打开时列出全部日期的余额，点击“查询”只统计所选日期内的增减。双击一行，查看往来明细和"
                 "对账单。")
            .blink();
        resize(860, height());  // any wider, and the eye loses its way from a name to its balance

        dw_1.on_double_click([this](Row row) {
            // The ledger gets the name alone, not the dates or the operator chosen here.
            if (row) reopen_window(side_.ledger, row.text("khmc"));
        });
    }

private:
    // The filter hides settled parties, including those whose two accounts cancel out when offset.
    // The operators are filled in before show_balances reads the drop-down.
    void open() override {
        ddlb_1.set_items(books::dw_emp(SQLCA));
        dw_1.filter("ready_money <> 0");
        show_balances(Period::all_time(), "全部日期的累计余额");
        dw_1.setFocus();
    }

    void wf_query_balances() { show_balances(period(), period().caption() + " 的增减，不含此前的余额"); }

    // The meaning must fit the period: over all dates the sums are balances, but over chosen days
    // they are just the changes, and the caption says so.
    void show_balances(Period period, const QString& meaning) {
        compute([&] {
            auto balances = books::balances(SQLCA, side_.account, period, ddlb_1.text());
            // Asked anew for each query, so an earlier answer does not carry over.
            const bool offset = ask("", side_.offset_question, Icon::Exclamation);
            if (offset) wf_offset_balances(balances);
            dw_1.set_text(period_text, "统计范围：" + meaning);
            show_operator(dw_1, ddlb_1.text());
            // An empty text clears the remark that an earlier, offset query may have left.
            dw_1.set_text(offset_text, offset ? side_.offset_remark : QString());
            dw_1.fill([&](const auto& add) {
                // The values follow the order of the columns in balance_list.
                for (const books::Balance& each : balances) add({each.khmc, each.own});
            });
        });
    }

    // Must stay above dw_1: members are initialized in the order they are declared, and the list
    // is built from side_.
    const Side side_;
    DropDown& ddlb_1 = make<DropDown>("ddlb_1", DropDown::Kind::Filter);
    DataWindow& dw_1 = add_view("dw_1", balance_list(side_));
};

const Side receivables{
    .account = books::Account::Receivable,
    .title = "应收款查询",
    .party_caption = "客户名称",
    .balance_caption = "应收款余额",
    .offset_question = "是否与应付款账目相冲抵?",
    .offset_remark = "已与应付款冲抵",
    .ledger = "w_report_cred",
};
const Side payables{
    .account = books::Account::Payable,
    .title = "应付款查询",
    .party_caption = "供货商名称",
    .balance_caption = "应付款余额",
    .offset_question = "是否与应收款账目相冲抵?",
    .offset_remark = "已与应收款冲抵",
    .ledger = "w_report_debt",
};

// These take the Sides defined above them; within one file such objects are initialized from top
// to bottom, so the order matters.
const WindowClass<BalancesWindow> w_report_cred_group("w_report_cred_group", receivables);
const WindowClass<BalancesWindow> w_report_debt_group("w_report_debt_group", payables);

}  // namespace
}  // namespace ledgerbox
