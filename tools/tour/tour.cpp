/*
 * Carries out what the stops ask for: it opens windows, times actions and writes the results.
 * measure() is at the centre, with query() as its form for a button; both print a line and save
 * the rows, while time() only prints. File names come from the list or window plus an optional
 * view, so two uses under one name overwrite each other's files.
 */
#include "tour/tour.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>
#include <numeric>

#include "finance/globals.h"

namespace ledgerbox::tour {
namespace {

QString with_view(const QString& name, const QString& view) {
    // "w_gysml_modify.dw_1" with the view "suppliers" becomes "w_gysml_modify.dw_1.suppliers".
    return view.isEmpty() ? name : name + u'.' + view;
}

qint64 milliseconds_of(const Handler& action) {
    // Work left over from earlier steps is finished before the clock starts, and the second
    // settle() counts what the action itself leaves to be done.
    driver::settle();
    QElapsedTimer timer;
    timer.start();
    action();
    driver::settle();
    return timer.elapsed();
}

void report(const QString& label, int rows, qint64 milliseconds) {
    std::printf("%s %d %lld\n", qUtf8Printable(label), rows, milliseconds);
    // Output to a pipe or file is buffered, so without this the last lines could be lost if the
    // program were to crash.
    std::fflush(stdout);
}

// Every column, or for an operator who may not see costs only those that the window shows.
void write_rows(const DataStore& list, const QString& path) {
    QFile file(path);
    if (!file.open(QFile::WriteOnly)) throw Failure("cannot write " + path);
    QTextStream out(&file);
    std::vector<int> columns = list.visible_columns();
    // Replaces the visible columns by all of them, numbered 0, 1, 2 and so on.
    if (!hides_cost()) {
        columns.resize(list.columns().size());
        std::iota(columns.begin(), columns.end(), 0);
    }
    // Row 0 stands for the header and the data begin at row 1, so three rows give four lines.
    for (int row = 0; row <= list.row_count(); ++row) {
        for (const int column : columns) {
            // Works on a copy, so the list keeps its text. A tab or line break within a value
            // would otherwise split it into further columns or lines.
            QString text = row == 0 ? list.columns()[column].name : list.item(row, column).text();
            out << text.replace(u'\t', u' ').replace(u'\n', u' ') << (column == columns.back() ? '\n' : '\t');
        }
    }
}

}  // namespace

Window& Tour::open(const QString& window, const QString& parameter) {
    Window& opened = driver::open(window, parameter);
    if (opened.control<QWidget>("uo_2")) set_period(window);
    return opened;
}

void Tour::set_period(const QString& window) const { driver::set_period(window, first_, last_); }

void Tour::measure(const QString& list, const Handler& action, const QString& view) {
    // The list is looked up only after the action, which may be what opens its window. Writing the
    // rows comes later still and is not part of the time.
    const qint64 milliseconds = milliseconds_of(action);
    const DataStore& filled = driver::list(list);
    report(with_view(list, view), filled.row_count(), milliseconds);
    write_rows(filled, file(with_view(list, view) + ".tsv"));
}

void Tour::query(const QString& list, const QString& button, const QString& view) {
    measure(
        list, [&] { driver::click(list.section(u'.', 0, 0) + u'.' + button); }, view);
}

void Tour::time(const QString& label, const Handler& action) { report(label, 0, milliseconds_of(action)); }

void Tour::export_list(const QString& list, const QString& button) {
    // Must be set before the click that saves, and is cleared so that no later saving reuses the
    // name.
    desktop.file_to_save = file(list + ".xls");
    time(list + ".xls", [&] { driver::click(list.section(u'.', 0, 0) + u'.' + button); });
    desktop.file_to_save.clear();
}

void Tour::picture(const QString& window, const QString& view) {
    picture(driver::window(window), with_view(window, view));
}

void Tour::picture(QWidget& widget, const QString& name) {
    driver::settle();
    const QString path = file(name + ".png");
    if (!widget.grab().save(path)) throw Failure("cannot write " + path);
}

void Tour::print(const QString& window, const QString& button) {
    desktop.pdf_file = file(window + ".pdf");
    driver::click(window + u'.' + button);
    desktop.pdf_file.clear();
}

std::map<QString, std::function<void(Tour&)>>& Stop::all() {
    // Created at the first call, so stops in any file can register during static initialisation,
    // whatever the order of the files. The map sorts by name, and a second stop of the same name
    // would replace the first.
    static std::map<QString, std::function<void(Tour&)>> by_name;
    return by_name;
}

}  // namespace ledgerbox::tour
