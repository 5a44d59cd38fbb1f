/*
 * Carries out the steps that the stock windows have in common. A query runs from an emptied list
 * through the caller's retrieval to sorting and an optional filter. A chosen row is passed to the
 * records window through the shared gstr_find, which is filled before that window opens.
 */
#include "report/stock/stock_report.h"

#include "platform/value/clock.h"

namespace ledgerbox {

DataWindow& StockReport::add_cost_view(const QString& name, ListDefinition definition) {
    DataWindow& list = add_view(name, std::move(definition));
    // Decided once, when the view is built; begin_query does not touch the visibility of columns.
    if (hides_cost())
        for (const char* cost : {"spjj", "je", "jhje", "xscb", "gro_pro", "gro_rate", "t_4"})
            list.set_visible(cost, false);
    return list;
}

void StockReport::begin_query(DataWindow& list) {
    list.reset();
    list.filter("");
    list.sort("");
    show_view(list);
}

void StockReport::query_stock(DataWindow& list, const Handler& retrieve) {
    compute(
        [&] {
            begin_query(list);
            // Written before `retrieve` runs, so that the caller can add its own criterion to the
            // line.
            list.set_text(period_text, "统计日期：" + today().toString(Qt::ISODate));
            retrieve();
            list.sort("spmc A");
            // Only a quantity of exactly zero is filtered out; a row with -3 stays in view. The
            // rows remain loaded, and begin_query removes the filter at the next query.
            if (ask("提示", "是否隐藏库存数量为零的商品？", Icon::Exclamation)) list.filter("sl<>0");
        },
        "正在统计库存,请稍候.....");
}

void StockReport::open_records(Row row, const QString& mdmc) {
    // Without a row gstr_find keeps its former contents and no window is opened.
    if (!row) return;
    gstr_find.search_key = row.text("spmc");
    gstr_find.goods_code = row.text("spbh");
    gstr_find.remark = mdmc;
    gstr_find.colour = row.text("spys");
    gstr_find.model = row.text("ggxh");
    reopen_window("w_stock_sales_spmc", "明细");
}

}  // namespace ledgerbox
