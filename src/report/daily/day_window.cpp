// What lies behind one row of a daily report. The parameter is the day, as text.
#include "books/names.h"
#include "books/reports/daily.h"
#include "books/reports/journal.h"
#include "finance/report_window.h"

namespace ledgerbox {
namespace {

// Common ground of the two windows that show a single day. A derived class passes its title, list
// and button names, and its open() calls list_day with the parties to offer. After that the rows
// are narrowed by a filter alone, without reading the books again.
class DayWindow : public ReportWindow {
protected:
    DayWindow(const QString& name, const QString& title, ListDefinition list, const QString& filter_button,
              const QString& show_all_button)
        : ReportWindow(name, title), dw_1(add_view("dw_1", std::move(list))) {
        dw_1.set_text(title_text, title);
        add_criterion("客户名称", ddlb_1);
        ddlb_1.setMinimumWidth(260);
        ddlb_1.on_enter([this] { narrow_to_party(); });
        add_query_button(
            filter_button, [this] { narrow_to_party(); }, "筛选(&Q)");
        add_criterion({}, make_button(show_all_button, "显示全部(&A)", "list", [this] { show_all(); }));

        add_print_button("cb_2");
        add_close_button("cb_5");
        add_hint("st_2", "提示：选择客户后按“筛选”，只看该客户；名称留空，则只看没有填写名称的单据。");
    }

    void list_day(const QStringList& parties) {
        // The day is appended to the present title, so this may run only once for each opened
        // window.
        set_title(windowTitle() + " " + parameter());
        dw_1.retrieve(SQLCA, day_bounds());
        ddlb_1.set_items(parties);
        ddlb_1.setFocus();
    }

    Arguments day_bounds() const {
        const auto day = parse_date(parameter());
        // Stops the opening before anything is read if the parameter cannot be taken as a date.
        if (!day) throw Failure("“" + parameter() + "”不是日期。");
        const Period whole_day = Period::days(*day, *day);
        return {whole_day.start, whole_day.end};
    }

    DataWindow& dw_1;

private:
    void narrow_to_party() {
        // An empty name is no special case: it asks for rows whose khmc is empty. Only show_all
        // lifts the filter.
        dw_1.filter("khmc = " + quoted(ddlb_1.text()));
        dw_1.set_text(books::scope_text, "客户名称：" + books::party_label(ddlb_1.text()));
    }

    void show_all() {
        // Name, filter and scope text are cleared together, so that the list does not claim a
        // narrowing it no longer has.
        ddlb_1.set_text("");
        dw_1.filter("");
        dw_1.set_text(books::scope_text, "");
    }

    DropDown& ddlb_1 = make<DropDown>("ddlb_1", DropDown::Kind::Free);
};

class DocumentsOfDayWindow : public DayWindow {
public:
    explicit DocumentsOfDayWindow(const QString& name)
        : DayWindow(name, "当日单据", books::journal_documents(), "cb_3", "cb_1") {}

private:
    void open() override {
        list_day(books::dw_clientml(SQLCA));
        dw_1.set_text(period_text, parameter());
    }
};

class SalesOfDayWindow : public DayWindow {
public:
    explicit SalesOfDayWindow(const QString& name)
        : DayWindow(name, "当日销售明细", books::sales_of_day(), "cb_1", "cb_3") {}

private:
    void open() override {
        list_day(books::dw_clientml_flag(SQLCA, books::customer));
        dw_1.set_text("t_2", "销售日期：" + parameter());
        dw_1.set_text("t_totals", totals_of_day());
    }

    // Read together with the rows, since the report that was double-clicked may be out of date.
    QString totals_of_day() const {
        // A second, invisible copy of the daily report, read for this day alone, so its first row
        // is the day. Without a row the text stays empty.
        DataStore report(books::daily_sales());
        if (report.retrieve(SQLCA, day_bounds()) == 0) return {};
        QStringList figures;
        // This line is shown without asking hides_cost, so the profit column `je_cha` must not
        // join these names.
        for (const char* name : {"xssl", "xsje", "je_sum", "je_income"}) {
            const int column = report.column_index(name);
            // The caption comes from the report's own column, so both windows use the same words.
            // Rows count from 1.
            figures += report.columns()[column].caption + " " + report.display_text(1, column);
        }
        return "全天：" + figures.join("，");
    }
};

const WindowClass<DocumentsOfDayWindow> w_report_day_query_mx("w_report_day_query_mx");
const WindowClass<SalesOfDayWindow> w_ware_sales_date_mx("w_ware_sales_date_mx");

}  // namespace
}  // namespace ledgerbox
