/*
 * Supplies the parts that a report window is put together from: date pickers read back as a
 * Period, lists in the body, and buttons that act on whichever view is shown when they are
 * pressed. `shown_` ties these together: the first `add_view` sets it, `show_view` switches it,
 * and the buttons use it unchecked, so a report needs a view before one of them is pressed.
 */
#include "finance/report_window.h"

#include <QShortcut>
#include <QTableView>

#include "finance/dates/date_text.h"
#include "platform/ui/wait_window.h"
#include "platform/value/clock.h"

namespace ledgerbox {

void ReportWindow::add_period() {
    auto& uo_1 = make<uo_comctl_datetime>("uo_1");
    // On the 17th this adds -16 days, which gives the 1st.
    uo_1.of_write_datetime(Moment(today().addDays(1 - today().day())));
    add_criterion("日期", uo_1);
    add_criterion("至", make<uo_comctl_datetime>("uo_2"));
}

Period ReportWindow::period() const {
    const auto day = [this](const char* picker) {
        // A picker whose text gives no date counts as 1 January 1900, so `uo_1` would then start
        // the period there.
        return parse_date(f_getdate(control<uo_comctl_datetime>(picker))).value_or(QDate(1900, 1, 1));
    };
    return Period::days(day("uo_1"), day("uo_2"));
}

Period ReportWindow::period_for(DataStore& list) const {
    list.set_text(period_text, period().caption());
    return period();
}

QPushButton& ReportWindow::add_query_button(const QString& name, Handler query, const QString& text) {
    QPushButton& button = primary(make_button(name, text, "query", [this, query = std::move(query)] {
        query();
        shown().setFocus();
    }));
    add_criterion({}, button);
    new QShortcut(Qt::Key_F5, this, [&button] { button.click(); });
    return button;
}

DataWindow& ReportWindow::add_list(const QString& name, ListDefinition definition, int stretch) {
    auto& list = make<DataWindow>(name, std::move(definition));
    // Under a line of texts, the height that a table prefers would count as its least and outweigh `stretch`.
    if (auto* table = list.findChild<QTableView*>(); table && stretch > 0)
        table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    body().addWidget(&list, stretch);
    return list;
}

DataWindow& ReportWindow::add_view(const QString& name, ListDefinition definition, int stretch) {
    DataWindow& list = add_list(name, std::move(definition), stretch);
    if (views_++ == 0)
        shown_ = &list;
    else
        list.hide();
    return list;
}

void ReportWindow::show_view(DataWindow& list) {
    if (&list == shown_) return;
    // The old view is hidden before the new one shows, so the two do not share the body even for a
    // moment.
    std::exchange(shown_, &list)->hide();
    list.show();
}

QPushButton& ReportWindow::add_sort_button(const QString& name, const QString& text,
                                           const QString& criteria) {
    return add_button(name, text + "(&O)", "sort", [this, criteria] { shown().sort(criteria); });
}

void ReportWindow::add_find_button(const QString& name) {
    add_button(name, "查找(&F)", "find", [this] {
        shown().setFocus();  // so that Enter then opens the row that was found
        // With several views the name tells them apart: a window `w_a` showing `dw_2` passes
        // `w_a.dw_2`, with a single view just `w_a`.
        open_window("w_query_khmc", views_ == 1 ? class_name() : class_name() + u'.' + shown().objectName());
    });
}

QPushButton& ReportWindow::add_print_button(const QString& name) {
    return add_button(name, "打印(&P)", "print", [this] { print(shown()); });
}

void ReportWindow::compute(const Handler& work, const QString& wait_text) {
    try {
        // Declared inside the `try`, so that on failure it is destroyed before the handler empties
        // the lists and passes the exception on.
        const WaitWindow wait(wait_text);
        work();
    } catch (...) {
        for (QWidget* child : findChildren<QWidget*>())
            if (auto* list = dynamic_cast<DataWindow*>(child)) list->reset();
        throw;
    }
}

}  // namespace ledgerbox
