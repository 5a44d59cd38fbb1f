#include "finance/report_window.h"

#include <QShortcut>
#include <QTableView>

#include "finance/dates/date_text.h"
#include "platform/ui/wait_window.h"
#include "platform/value/clock.h"

namespace ledgerbox {

void ReportWindow::add_period() {
    auto& uo_1 = make<uo_comctl_datetime>("uo_1");
    uo_1.of_write_datetime(Moment(today().addDays(1 - today().day())));
    add_criterion("日期", uo_1);
    add_criterion("至", make<uo_comctl_datetime>("uo_2"));
}

Period ReportWindow::period() const {
    const auto day = [this](const char* picker) {
        return parse_date(f_getdate(control<uo_comctl_datetime>(picker))).value_or(QDate(1900, 1, 1));
    };
    return Period::days(day("uo_1"), day("uo_2"));
}

Period ReportWindow::period_for(DataStore& list) const {
    list.set_text(period_text, period().caption());
    return period();
}

QPushButton& ReportWindow::add_query_button(const QString& name, Handler query, const QString& text) {
    QPushButton& button = primary(make_button(name, text, "query", std::move(query)));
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

void ReportWindow::compute(const Handler& work, const QString& wait_text) {
    try {
        const WaitWindow wait(wait_text);
        work();
    } catch (...) {
        for (QWidget* child : findChildren<QWidget*>())
            if (auto* list = dynamic_cast<DataWindow*>(child)) list->reset();
        throw;
    }
}

}  // namespace ledgerbox
