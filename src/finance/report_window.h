#pragma once

#include "finance/dates/date_picker.h"
#include "finance/globals.h"
#include "platform/ui/data_window.h"
#include "platform/ui/pages.h"
#include "platform/ui/window.h"

namespace ledgerbox {

// What reports and queries have in common: a period, lists, a wait window around the work.
class ReportWindow : public Window {
public:
    ReportWindow(const QString& class_name, const QString& title) : Window(class_name, title, Kind::Page) {}

protected:
    // `uo_1` and `uo_2`, from the first of this month to today.
    void add_period();
    // What the pickers show now.
    Period period() const;
    // The same, and it becomes the period that the list's pages are headed with.
    Period period_for(DataStore& list) const;

    // The button that ends the criteria. F5 presses it too. It leaves the keyboard in the view shown.
    QPushButton& add_query_button(const QString& name, Handler query, const QString& text = "查询(&Q)");
    // Lists share the body in proportion to `stretch`; a hidden one takes no room.
    DataWindow& add_list(const QString& name, ListDefinition definition, int stretch = 1);

    // Views are lists of which one shows at a time, at first the one that was added first.
    DataWindow& add_view(const QString& name, ListDefinition definition, int stretch = 1);
    DataWindow& shown() const { return *shown_; }
    void show_view(DataWindow& list);

    // These act on the view that is shown, and read the same in every report.
    QPushButton& add_sort_button(const QString& name, const QString& text, const QString& criteria);
    void add_find_button(const QString& name);
    QPushButton& add_print_button(const QString& name);

    // Runs `work` behind the wait window. If it fails, every list is emptied before the message shows.
    void compute(const Handler& work, const QString& wait_text = "正在统计,请稍候.....");

private:
    DataWindow* shown_ = nullptr;
    int views_ = 0;
};

}  // namespace ledgerbox
