/*
 * Runs two reports with a row for each day from a single window class. A DailyReport supplies what
 * differs between them: the list, the profit column, the window behind a row and the hint. The
 * query reads the days between the pickers, and a double click passes the row's date, as text, to
 * the day window.
 */
#include "books/reports/daily.h"
#include "finance/report_window.h"

namespace ledgerbox {
namespace {

struct DailyReport {
    // Called once for the window title and once more for the view, each time giving a new
    // definition.
    ListDefinition (*list)();
    QString profit_column;  // empty if it has none
    QString day_window;
    QString hint;
};

class DailyWindow : public ReportWindow {
public:
    DailyWindow(const QString& name, const DailyReport& report)
        : ReportWindow(name, report.list().title), dw_1(add_view("dw_1", report.list())) {
        add_period();
        add_query_button("cb_6", [this] { wf_compute_daily(); });

        add_sort_button("cb_3", "按日期倒序", "rq D");
        add_print_button("cb_2");
        add_close_button("cb_5");
        add_hint("st_1", report.hint).blink();

        // Sales less profit would give away the cost, so this column depends on the same right.
        if (!report.profit_column.isEmpty()) dw_1.set_visible(report.profit_column, !hides_cost());
        // The handler outlives the constructor's arguments, so it keeps its own copy of the window
        // name.
        dw_1.on_double_click([window = report.day_window](Row day) { wf_open_day_detail(window, day); });
    }

private:
    void wf_compute_daily() {
        compute([this] {
            const Period days = period_for(dw_1);
            dw_1.retrieve(SQLCA, {days.start, days.end});
        });
    }

    // Always afresh, so that even the same day comes up with its present rows and no filter.
    static void wf_open_day_detail(const QString& day_window, Row day) {
        // A double click may come without a row, and then nothing opens.
        if (day) reopen_window(day_window, day.text("rq"));
    }

    DataWindow& dw_1;
};

const WindowClass<DailyWindow> w_report_day_query(
    "w_report_day_query", DailyReport{books::daily_business, "", "w_report_day_query_mx",
                                      "提示：双击一行，查看当天的全部单据。收入和支出按单据金额统计，含未收、"
                                      "未付的部分；“其他”是销售、进货以外的各类单据。"});
const WindowClass<DailyWindow> w_ware_sales_date(
    "w_ware_sales_date",
    DailyReport{books::daily_sales, "je_cha", "w_ware_sales_date_mx",
                "提示：双击一行，查看当天的销售明细。除“销售金额”外，各列都已扣除顾客退货。"});

}  // namespace
}  // namespace ledgerbox
