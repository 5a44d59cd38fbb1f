#pragma once

#include <QDir>

#include "driver/driver.h"
#include "driver/scripted_desktop.h"

namespace ledgerbox::tour {

// What a stop of the tour works with. The books are a copy, so a stop may save and delete; one that
// does should put back what later stops would miss.
class Tour {
public:
    Tour(const QDir& out, QDate first, QDate last) : out_(out), first_(first), last_(last) {}

    // Opens a window and gives its date pickers, if it has any, the tour's period.
    Window& open(const QString& window, const QString& parameter = {});
    void set_period(const QString& window) const;

    // Times `action` until the list "window.list" is painted, prints the line for it, and writes its
    // rows. `view` tells several uses of one list apart.
    void measure(const QString& list, const Handler& action, const QString& view = {});
    // The same for the click of one of the window's buttons.
    void query(const QString& list, const QString& button, const QString& view = {});
    // Times something that fills no list, and prints it with 0 rows.
    void time(const QString& label, const Handler& action);

    // Times the window's export button, and has it write "<window>.<list>.xls".
    void export_list(const QString& list, const QString& button);

    // Writes "<window>.png", or "<window>.<view>.png".
    void picture(const QString& window, const QString& view = {});
    void picture(QWidget& widget, const QString& name);
    // Presses a print button, and writes the pages as "<window>.pdf".
    void print(const QString& window, const QString& button);
    QString file(const QString& name) const { return out_.filePath(name); }

    driver::ScriptedDesktop desktop;

private:
    const QDir out_;
    const QDate first_, last_;
};

// Declares a stop, in any file of the tour. Stops run in the order of their names, each with no window open.
struct Stop {
    Stop(const QString& name, std::function<void(Tour&)> visit) { all()[name] = std::move(visit); }
    static std::map<QString, std::function<void(Tour&)>>& all();
};

}  // namespace ledgerbox::tour
