/*
 * Lists single document lines of one kind by period, by part of the goods name and, where the
 * terms ask for it, by party. Opening the window fills the drop-downs and hides the cost columns
 * from an operator who may not see costs; each query then writes its criteria into a text of the
 * list and reads the lines anew.
 */
#include "finance/documents/goods_query_window.h"

#include <QApplication>

#include "books/names.h"
#include "books/reports/document_lines.h"
#include "books/reports/document_list.h"

namespace ledgerbox {
namespace {

constexpr auto criteria_text = "t_criteria";

ListDefinition goods_list(const GoodsQueryTerms& terms) {
    ListDefinition list = books::lines_of_kind(books::kind(terms.types));
    list.title = terms.title;
    // An empty text to begin with, which each query fills under the same name.
    list.texts = {{criteria_text, {}}};
    return list;
}

}  // namespace

GoodsQueryWindow::GoodsQueryWindow(const QString& name, const GoodsQueryTerms& terms)
    : ReportWindow(name, terms.title),
      kind_(books::kind(terms.types)),
      ddlb_1(make<DropDown>("ddlb_1", DropDown::Kind::Filter)),
      ddlb_2(terms.chooses_party ? &make<DropDown>("ddlb_2", DropDown::Kind::Filter) : nullptr),
      dw_1(add_view("dw_1", goods_list(terms))) {
    add_period();
    add_criterion("商品名称", ddlb_1);
    if (ddlb_2) add_criterion(books::party_flag(kind_), *ddlb_2);
    add_query_button("cb_4", [this] { wf_query_goods_lines(); });

    add_print_button("cb_2");
    add_close_button("cb_5");
}

void GoodsQueryWindow::open() {
    // Only the purchase side has these columns; the sales side shows no cost to anyone.
    for (const char* column : {"spjj", "jhje"}) dw_1.set_visible(column, !hides_cost());
    ddlb_1.set_items(books::dw_ware_stock_spmc(SQLCA));
    if (ddlb_2) ddlb_2->set_items(books::dw_clientml_flag(SQLCA, books::party_flag(kind_)));
    (ddlb_2 ? *ddlb_2 : ddlb_1).setFocus();
}

void GoodsQueryWindow::wf_query_goods_lines() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when the query throws.
    const auto restore_cursor = qScopeGuard(QApplication::restoreOverrideCursor);
    dw_1.reset();

    const QString goods = ddlb_1.text(), party = ddlb_2 ? ddlb_2->text() : QString();
    QStringList chosen;
    if (!goods.isEmpty()) chosen += "商品名称含：" + goods;
    if (!party.isEmpty()) chosen += books::party_flag(kind_) + "：" + party;
    dw_1.set_text(criteria_text, chosen.join("　　"));

    const Period days = period_for(dw_1);
    // Without a goods name the pattern is "%%", which matches any name; "笔" would give "%笔%".
    dw_1.retrieve(SQLCA, {kind_.types, days.start, days.end, party, QString("%" + goods + "%")});
}

}  // namespace ledgerbox
