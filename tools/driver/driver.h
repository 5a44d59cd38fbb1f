#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include "platform/ui/data_window.h"
#include "platform/ui/window.h"
#include "platform/value/failure.h"

// Works real windows with real key and mouse events, for the tests and the tour. A control is named
// "window.control". What an operator could not do (the control is missing, hidden, disabled or behind
// a modal dialog) throws Failure.
namespace ledgerbox::driver {

// The program's look on a 1366 x 768 screen that is not there, with settings and data in a folder of its own.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);
    ~OffscreenApplication();

private:
    QTemporaryDir home_;
    std::unique_ptr<QApplication> application_;
};

// Lets pending events, painting included, run.
void settle();
// Without asking anything.
void discard_all_windows();

Window& open(const QString& window, const QString& parameter = {});
Window& window(const QString& name);
inline bool is_open(const QString& window) { return find_window(window); }

template <class Control>
Control& control(const QString& path) {
    auto* found = window(path.section(u'.', 0, 0)).control<Control>(path.section(u'.', 1));
    if (!found) throw Failure("no control " + path);
    return *found;
}
inline DataWindow& list(const QString& path) { return control<DataWindow>(path); }

void click(const QString& path);
void click_cell(const QString& list, int row, const QString& column = {});
// Row 0 is the empty room below the last row.
void double_click_cell(const QString& list, int row, const QString& column = {});

// These go to whatever has the keyboard. In a text, "\n" is Enter and "\t" is Tab.
void type(const QString& text);
// Types as a barcode scanner does: nothing else, not even painting, runs between the keys.
void burst(const QString& text);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// Types over the text of an edit, an editable drop-down or a cell.
void fill_in(const QString& path, const QString& text);
void fill_in_cell(const QString& list, int row, const QString& column, const QString& text);
// Takes an item of a drop-down.
void choose(const QString& path, const QString& item);
// Sets a window's `uo_1` and `uo_2`.
void set_period(const QString& window, QDate first, QDate last);

// A line a row: the named columns as plain values, parted by "|". Null is empty.
QStringList rows(const DataStore& list, const QStringList& columns);

}  // namespace ledgerbox::driver
