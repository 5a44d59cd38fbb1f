/*
 * Shows the documents behind one party's balance, the goods lines of a clicked document, and a
 * statement of account. The window has two views, documents and statement, and turn_to switches
 * between them; the list of lines accompanies just the documents. The party's name arrives as the
 * window's parameter and is kept in is_khmc, which every query uses together with the criteria on
 * screen. A Side adapts the class to receivables or payables.
 */
#include "books/names.h"
#include "books/reports/document_lines.h"
#include "finance/documents/document_commands.h"
#include "finance/report_window.h"
#include "report/balances/scope_texts.h"
#include "report/balances/statement.h"
#include "xls/export/n_cst_exporter.h"

namespace ledgerbox {
namespace {

constexpr auto documents_hint = "提示：双击单据编号修改单据明细。生成对账单报表前请先选择查询日期范围。";
constexpr auto lines_hint = "提示：双击单据编号修改编辑单据内容。";
constexpr auto statement_hint = "提示：点击‘查询’按钮返回上一页面。";
constexpr auto lines_text = "t_document";

// The opening kind is the document type that cannot be changed from this window. The foreign
// columns are hidden once, when the window opens.
struct Side {
    books::Account account;
    QString title;
    QString opening_kind;
    QStringList foreign_columns;  // of the lines: the other side's figures
};

ListDefinition documents_list(books::Account account) {
    ListDefinition list = books::ledger_documents(account);
    list.texts = {{period_text}, {operator_text}};
    return list;
}

// The lines outlast a query or a search, so they say whose they are.
ListDefinition lines_list() {
    ListDefinition list = books::ledger_lines();
    list.texts = {{lines_text, "单击一张单据，查看它的商品明细"}};
    return list;
}

class LedgerWindow : public ReportWindow {
public:
    LedgerWindow(const QString& name, const Side& side) : ReportWindow(name, side.title), side_(side) {
        add_period();
        add_criterion("操作员", ddlb_1);
        add_query_button("cb_3", [this] { wf_query_ledger(); });
        add_criterion({}, make_button("cb_1", "对账单(&S)", "document", [this] { wf_statement(); }));

        add_button("cb_4", "查找(&F)", "find", [this] { find_document(); });
        add_button("cb_6", "修改(&M)", "edit", [this] { wf_modify_document(); });
        if (side.account == books::Account::Receivable) {
            add_button("cb_7", "打印对账单(&P)", "print", [this] { print_statement(); });
            // The view is asked for at the moment of export, so the file holds whichever of
            // documents or statement is on show.
            on("ue_export", [this] { xls::export_to_chosen_file(shown()); });
            add_button("cb_2", "导出Excel(&E)", "export", [this] { trigger("ue_export"); });
        } else {
            add_print_button("cb_2");
        }
        add_close_button("cb_5");
        st_4.blink();

        dw_1.on_click([this](Row row) { wf_show_lines(row); });
        // Goes through the edit button, so a double click and the button take the same path; the
        // row comes from dw_1.current().
        dw_1.on_double_click([this](Row) { trigger("cb_6"); });
    }

private:
    // The name must be read first, because the title and the first listing depend on it. Columns
    // are hidden before anything is retrieved, so costs do not appear even briefly.
    void open() override {
        is_khmc = parameter();
        set_title(side_.title + " — " + is_khmc);
        dw_1.set_text(title_text, windowTitle());
        for (const QString& column : side_.foreign_columns) dw_2.set_visible(column, false);
        if (side_.account == books::Account::Payable && hides_cost()) hide_costs();
        ddlb_1.set_items(books::dw_emp(SQLCA));
        // Just account and party are given here; period and operator keep the scope's defaults,
        // whatever the criteria show.
        show_documents({side_.account, is_khmc}, "全部日期");
    }

    // All the money goes with the prices: what a document charged or paid is the sum of its lines.
    void hide_costs() {
        for (const char* column : {"spjj", "jhje"}) dw_2.set_visible(column, false);
        for (const char* column : {"amount", "paid", "owed"}) dw_1.set_visible(column, false);
        // The statement shows money as well, so it has to be covered together with the two lists.
        hide_statement_money(dw_3);
    }

    // Read from the controls at each call, so ledger and statement follow the same criteria.
    books::LedgerScope chosen_scope() const { return {side_.account, is_khmc, period(), ddlb_1.text()}; }

    void wf_query_ledger() {
        show_documents(chosen_scope(), period().caption());
        st_4.setText(documents_hint);
    }

    // Also the way back from the statement, since it ends by turning to the documents. The caption
    // is passed in because the first listing has no chosen period to name.
    void show_documents(const books::LedgerScope& scope, const QString& dates) {
        dw_1.set_text(period_text, "单据范围：" + dates);
        show_operator(dw_1, scope.operator_name);
        dw_1.retrieve(SQLCA, scope.arguments());
        turn_to(dw_1);
    }

    // The statement is filled before it is shown, and from the criteria as they stand now, not
    // from those of the last query.
    void wf_statement() {
        compute([this] { fill_statement(dw_3, chosen_scope()); });
        turn_to(dw_3);
        st_4.setText(statement_hint);
    }

    // Builds the statement again first, so the print agrees with the criteria on screen; the
    // statement stays on show afterwards.
    void print_statement() {
        wf_statement();
        print(dw_3);
    }

    void wf_show_lines(Row document) {
        dw_2.retrieve(SQLCA, {document.text("bh")});
        // The row count decides the wording, so this has to follow the retrieval.
        dw_2.set_text(lines_text, document.text("bh") + (dw_2.row_count() ? " 的商品明细" : " 没有商品明细"));
        st_4.setText(lines_hint);
    }

    void wf_modify_document() {
        // While the statement is on show, the current document is out of sight and must not be
        // edited by mistake.
        if (dw_1.isHidden()) return;
        // An opening balance is changed in the setup menu, so the operator is sent there. The
        // message has %1 twice, and one arg call fills both.
        if (dw_1.current().text("types") == side_.opening_kind)
            message_box("提示",
                        QString("修改%1请选择菜单 ‘系统设置’ — ‘期初建账’ —‘%1’").arg(side_.opening_kind));
        else
            modify_document(dw_1.current(), {.refusal_title = "提示"});
    }

    // Turns to the documents first, so that the search starts with them in view, and hands over
    // this window's class name.
    void find_document() {
        turn_to(dw_1);
        open_window("w_query_khmc", class_name());
    }

    // The lines come and go with the documents.
    void turn_to(DataWindow& view) {
        show_view(view);
        // Compared by address: the lines show with dw_1 and disappear with the statement.
        dw_2.setVisible(&view == &dw_1);
        view.setFocus();
    }

    // Must stay first, since the lists below are built from it as the members are initialized in
    // turn.
    const Side side_;
    QString is_khmc;
    DropDown& ddlb_1 = make<DropDown>("ddlb_1", DropDown::Kind::Filter);
    DataWindow& dw_1 = add_view("dw_1", documents_list(side_.account), 3);
    DataWindow& dw_2 = add_list("dw_2", lines_list(), 2);
    DataWindow& dw_3 = add_view("dw_3", statement_list(side_.account));
    HintLine& st_4 = add_hint("st_4", documents_hint);
};

const Side receivables{
    .account = books::Account::Receivable,
    .title = "应收款明细",
    .opening_kind = books::opening_receivable,
    .foreign_columns = {"jhsl", "spjj", "jhje"},
};
// The mirror of the receivables: each side hides from the lines the three figures that belong to
// the other.
const Side payables{
    .account = books::Account::Payable,
    .title = "应付款明细",
    .opening_kind = books::opening_payable,
    .foreign_columns = {"xssl", "spsj", "xsje"},
};

// The balance windows open these by name, so a new name here must be changed in their Sides too.
const WindowClass<LedgerWindow> w_report_cred("w_report_cred", receivables);
const WindowClass<LedgerWindow> w_report_debt("w_report_debt", payables);

}  // namespace
}  // namespace ledgerbox
