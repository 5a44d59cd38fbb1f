/*
 * Shows the business figures of the current month, the month before and all time, one row for each
 * figure, and prints them. They are computed as the window opens, for the month fixed when the
 * window was made; the column captions come from the same date. The hidden `is_total` column makes
 * a total stand out, in blue and, on the printed page, in bold.
 */
#include "books/reports/business_summary.h"
#include "finance/report_window.h"
#include "platform/value/clock.h"

namespace ledgerbox {
namespace {

Layout summary_page(const DataStore& list) {
    Layout page = grid_layout(list);
    // The weight is worked out row by row, 700 for a total and 400 otherwise. Only the detail band
    // has such rows, so the other bands keep their own weights.
    for (ReportObject& object : page.objects)
        if (object.band == u"detail") object.font.weight = {400, "if(is_total = 1, 700, 400)"};
    return page;
}

ListDefinition summary_list(QDate month) {
    const QString totals_in_blue = "if(is_total = 1, rgb(31, 102, 179), 0)";
    const auto amounts = [&](const QString& name, const QString& caption) {
        return money_column(name, caption, 160).colored(totals_in_blue);
    };
    return {
        .title = "经营汇总一览表",
        .columns = {hidden_column("figure", Type::Integer), hidden_column("is_total", Type::Integer),
                    text_column("section", "类别", 100).centred(),
                    text_column("caption", "项目", 200).colored(totals_in_blue),
                    amounts("this_month", month.toString("本月（yyyy年M月）")),
                    amounts("last_month", month.addMonths(-1).toString("上月（yyyy年M月）")),
                    amounts("all_time", "累计")},
        .layout = summary_page,
    };
}

class SummaryWindow : public ReportWindow {
public:
    explicit SummaryWindow(const QString& name) : ReportWindow(name, "经营汇总一览表") {
        primary(add_print_button("cb_2"));
        add_button("cb_3", "只打印本月(&M)", "print", [this] { print_this_month(); });
        add_close_button("cb_5");
        add_hint("st_1", "提示：收入和支出按实际收付的现金统计，赊欠的部分计入应收款、应付款。").blink();
        resize(900, height());
    }

private:
    void open() override {
        compute([this] { wf_compute_summary(); });
        dw_1.set_text(period_text, today().toString("统计日期：yyyy-MM-dd"));
    }

    void wf_compute_summary() {
        // Runs from the first of this month to the first of the next. The figures for last month
        // and all time come back in the same result.
        const auto figures = books::business_summary(SQLCA, {Moment(month_), Moment(month_.addMonths(1))});
        dw_1.fill([&](const auto& add) {
            QString section;
            for (const books::SummaryFigure& each : figures) {
                // exchange stores this row's section and returns the previous one, so sections A,
                // A, B print as A, blank, B.
                const bool begins_section = std::exchange(section, each.section) != each.section;
                add({each.number, each.is_total, begins_section ? section : QString(), each.caption,
                     each.this_month, each.last_month, each.all_time});
            }
        });
    }

    void print_this_month() {
        const auto show_other_periods = [this](bool visible) {
            for (const char* column : {"last_month", "all_time"}) dw_1.set_visible(column, visible);
        };
        show_other_periods(false);
        // Brings the columns back on leaving the function, even if printing throws, since the view
        // on screen is the one printed.
        const auto restore = qScopeGuard([&] { show_other_periods(true); });
        print(dw_1);
    }

    // Must stay above dw_1, whose captions use it, as members are initialised in the order they
    // are declared. On the 17th it adds 1 - 17 = -16 days, which gives the 1st.
    const QDate month_ = today().addDays(1 - today().day());
    DataWindow& dw_1 = add_view("dw_1", summary_list(month_));
};

const WindowClass<SummaryWindow> w_account_sort("w_account_sort");

}  // namespace
}  // namespace ledgerbox
