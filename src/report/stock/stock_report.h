#pragma once

#include "finance/report_window.h"

namespace ledgerbox {

// What the windows about stock and profit share.
class StockReport : public ReportWindow {
protected:
    using ReportWindow::ReportWindow;

    // A view whose cost figures are hidden from those who may not see them.
    DataWindow& add_cost_view(const QString& name, ListDefinition definition);
    // Shows the list empty, without the filter and order of the last query.
    void begin_query(DataWindow& list);

    // Fills the list by `retrieve`, offers to hide what is out of stock, and sorts by name.
    void query_stock(DataWindow& list, const Handler& retrieve);

    // The lines that moved the variety in that row of a stock list, in one warehouse.
    static void open_records(Row row, const QString& mdmc);
};

}  // namespace ledgerbox
