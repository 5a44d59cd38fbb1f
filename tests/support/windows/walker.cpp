/*
 * Clicks through a window step by step and follows the windows that open on the way. walk chooses
 * the steps and their order, and act carries out each one, runs the check and calls walk again for
 * a new window. Any step may close the window or remove rows, so usability is tested again before
 * each one.
 */
#include "support/windows/walker.h"

namespace ledgerbox {

using namespace driver;

namespace {

// Whatever takes rows away or closes the window, in the order that they come last.
const QStringList last_icons = {"save", "ok", "delete", "close"};

bool is_last(const QPushButton& button) {
    return last_icons.contains(button.property("icon_name").toString());
}

bool is_row_command(const QPushButton& button) {
    return QStringList{"edit", "delete", "print"}.contains(button.property("icon_name").toString());
}

// The query first, then printing, exporting and the rest, and the last ones last.
QList<QPushButton*> buttons_of(const Window& window) {
    // indexOf gives -1 for an icon outside last_icons, so the query ranks -2, ordinary buttons -1,
    // and "save" to "close" 0 to 3. The stable sort keeps the order found among equals.
    const auto rank = [](const QPushButton* button) {
        return last_icons.indexOf(button->property("icon_name").toString()) -
               (button->property("icon_name") == "query");
    };
    QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    std::ranges::stable_sort(buttons, {}, rank);
    return buttons;
}

}  // namespace

bool Walker::is_usable(const Open& window, const QWidget* control) {
    return window && control && !window->is_closed() && control->isVisible() && control->isEnabled();
}

void Walker::walk(Window& opened) {
    const Open window = &opened;
    // Noted before the first step, so a window that leads back to its own class does not recurse
    // for ever.
    walked += window->class_name();
    const QList<QPushButton*> buttons = buttons_of(*window);
    prepare(window);
    for (QPushButton* button : buttons)
        if (is_usable(window, button) && !is_last(*button))
            act(window, button->objectName(), [button] { button->click(); });
    if (!window) return;
    std::vector<QPointer<DataWindow>> lists;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (auto* list = dynamic_cast<DataWindow*>(widget)) lists.emplace_back(list);
    for (const QPointer<DataWindow>& list : lists) {
        // Rows count from 1. The row count is read afresh each time because the previous step may
        // have deleted rows.
        for (int row = 1; row <= rows && is_usable(window, list) && row <= list->row_count(); ++row) {
            const QString place = list->objectName() + u'.' + QString::number(row);
            for (QPushButton* button : buttons)
                if (is_usable(window, button) && is_row_command(*button))
                    act(window, place + u'.' + button->objectName(), [&] {
                        if (is_usable(window, list)) list->set_current_row(row);
                        button->click();
                    });
            if (is_usable(window, list) && row <= list->row_count())
                act(window, place,
                    [&] { double_click_cell(window->class_name() + u'.' + list->objectName(), row); });
        }
    }
    for (QPushButton* button : buttons)
        if (is_usable(window, button) && is_last(*button))
            act(window, button->objectName(), [button] { button->click(); });
}

void Walker::act(const Open& window, const QString& control, const Handler& action) {
    // The name is built before the action, which may destroy the window.
    const QString place = window->class_name() + u'.' + control;
    const size_t depth = open_windows().size();
    window->activateWindow();
    settle();
    // Replaces the list, so answers left unused by an earlier step do not pile up.
    desk_.answers.assign(5, Answer::Yes);
    action();
    settle();
    check_(place);
    // Cleared after the check, so the next check sees only the messages of its own step.
    desk_.messages.clear();
    // With one window open before and three after, the topmost is walked if its class is new, then
    // both new ones are deleted. If the step closed a window instead, neither happens.
    if (open_windows().size() > depth && !walked.contains(open_windows().back()->class_name()))
        walk(*open_windows().back());
    while (open_windows().size() > depth) delete open_windows().back();
}

}  // namespace ledgerbox
