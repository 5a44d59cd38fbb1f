#include "report/stock/stock_report.h"

#include "platform/value/clock.h"

namespace ledgerbox {

DataWindow& StockReport::add_view(const QString& name, ListDefinition definition) {
    DataWindow& list = add_list(name, std::move(definition));
    if (hides_cost())
        for (const char* cost : {"spjj", "je", "jhje", "xscb", "gro_pro", "gro_rate", "t_4"})
            list.set_visible(cost, false);
    if (views_++ == 0)
        shown_ = &list;
    else
        list.hide();
    return list;
}

void StockReport::show_view(DataWindow& list) {
    if (&list == shown_) return;
    std::exchange(shown_, &list)->hide();
    list.show();
}

void StockReport::begin_query(DataWindow& list) {
    list.reset();
    list.filter("");
    list.sort("");
    show_view(list);
}

void StockReport::add_sort_button(const QString& name, const QString& text, const QString& criteria) {
    add_button(name, text + "(&O)", "sort", [this, criteria] { shown().sort(criteria); });
}

void StockReport::add_find_button(const QString& name) {
    add_button(name, "查找(&F)", "find", [this] {
        open_window("w_query_khmc", views_ == 1 ? class_name() : class_name() + u'.' + shown().objectName());
    });
}

void StockReport::add_print_button(const QString& name) {
    add_button(name, "打印(&P)", "print", [this] { print(shown()); });
}

void StockReport::query_stock(DataWindow& list, const Handler& retrieve) {
    compute(
        [&] {
            begin_query(list);
            list.set_text(period_text, "统计日期：" + today().toString(Qt::ISODate));
            retrieve();
            list.sort("spmc A");
            if (ask("提示", "是否隐藏库存数量为零的商品？", Icon::Exclamation)) list.filter("sl<>0");
        },
        "正在统计库存,请稍候.....");
}

void StockReport::open_records(Row row, const QString& mdmc) {
    if (!row) return;
    gstr_find.search_key = row.text("spmc");
    gstr_find.goods_code = row.text("spbh");
    gstr_find.remark = mdmc;
    gstr_find.colour = row.text("spys");
    gstr_find.model = row.text("ggxh");
    reopen_window("w_stock_sales_spmc", "明细");
}

}  // namespace ledgerbox
