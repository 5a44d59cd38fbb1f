#pragma once

#include "finance/report_window.h"

namespace ledgerbox {

// What the windows about stock and profit share. Each shows one of its lists at a time.
class StockReport : public ReportWindow {
protected:
    using ReportWindow::ReportWindow;

    // The first list added is the one shown. Its cost figures are hidden from those who may not see them.
    DataWindow& add_view(const QString& name, ListDefinition definition);
    DataWindow& shown() { return *shown_; }
    void show_view(DataWindow& list);
    // Shows the list empty, without the filter and order of the last query.
    void begin_query(DataWindow& list);

    // These act on the list that is shown.
    void add_sort_button(const QString& name, const QString& text, const QString& criteria);
    void add_find_button(const QString& name);
    void add_print_button(const QString& name);

    // Fills the list by `retrieve`, offers to hide what is out of stock, and sorts by name.
    void query_stock(DataWindow& list, const Handler& retrieve);

    // The lines that moved the variety in that row of a stock list, in one warehouse.
    static void open_records(Row row, const QString& mdmc);

private:
    DataWindow* shown_ = nullptr;
    int views_ = 0;
};

}  // namespace ledgerbox
