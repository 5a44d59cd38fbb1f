#pragma once

#include "driver/driver.h"
#include "driver/scripted_desktop.h"

namespace ledgerbox {

// Works a window as an operator would, with yes to every question: first whatever `prepare` does with
// its fields and lists, then every button, the query first and whatever takes rows away or closes the
// window last. Before those last buttons, each of the first `rows` rows of every list is chosen for the
// buttons that act on a row, and double-clicked. A window that opens on the way is worked in turn, unless
// it was worked before, and closed again. `check` runs after each step, while everything that the step
// opened is still open.
class Walker {
public:
    using Open = QPointer<Window>;
    using Check = std::function<void(const QString& place)>;

    Walker(driver::ScriptedDesktop& desk, Check check) : desk_(desk), check_(std::move(check)) {}

    void walk(Window& opened);
    // One step, named by the window and `control`: the action, the check, then the window that it opened.
    void act(const Open& window, const QString& control, const Handler& action);
    static bool is_usable(const Open& window, const QWidget* control);

    std::function<void(const Open& window)> prepare = [](const Open&) {};
    int rows = 0;
    QSet<QString> walked;  // by class name

private:
    driver::ScriptedDesktop& desk_;
    Check check_;
};

}  // namespace ledgerbox
