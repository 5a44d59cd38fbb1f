/*
 * Drives the application's windows without a screen, by sending Qt mouse and key events to
 * controls that are found by a path. An action on a control first checks that a user could reach
 * it, then sends its events and lets the application settle, so that the next step sees the
 * outcome. What cannot be done is thrown as a Failure. An OffscreenApplication has to exist first,
 * because it sets up the platform and the QApplication.
 */
#include "driver/driver.h"

#include <QTableView>
#include <QTest>
#include <QWindow>

#include "finance/dates/date_picker.h"
#include "platform/ui/theme.h"

namespace ledgerbox::driver {
namespace {

void bring_within_reach(QWidget& widget, const QString& path) {
    // Lets pending events open, hide or enable things first, so that the checks below see the
    // current state.
    settle();
    const QWidget* modal = QApplication::activeModalWidget();
    if (!widget.isVisible() || !widget.isEnabled()) throw Failure(path + " is hidden or disabled");
    // A modal window blocks input to the others, so an event sent behind it would have no effect.
    if (modal && modal != widget.window()) throw Failure(path + " is behind " + modal->objectName());
    widget.activateWindow();
    settle();
}

void use_mouse(QTest::MouseAction action, QWidget& widget, QPoint point) {
    // The event goes to the native window, so the widget's point is translated into window
    // coordinates.
    QTest::mouseEvent(action, widget.window()->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(widget.window(), point));
    settle();
}

void use_mouse_on_cell(QTest::MouseAction action, const QString& path, int row, const QString& column) {
    DataWindow& target = list(path);
    bring_within_reach(target, path);
    auto* table = target.findChild<QTableView*>();
    // Without a table, the column names a control beside the list: path "a.b" and column "c" lead
    // to "a.c". The row plays no part then.
    if (!table) return use_mouse(action, control<QWidget>(path.section(u'.', 0, 0) + u'.' + column), {8, 8});
    // Row 0 means the space near the bottom edge, which is blank as long as the rows do not fill
    // the list.
    if (row == 0) return use_mouse(action, *table->viewport(), {8, table->viewport()->height() - 2});

    const std::vector<int> visible = target.visible_columns();
    // The table is addressed by the column's place among the visible ones, and an empty name means
    // the first. A column that is not visible gives a place past the last, so the index is invalid
    // and the check below throws.
    const auto place =
        column.isEmpty() ? visible.begin() : std::ranges::find(visible, target.column_index(column));
    const QModelIndex cell = table->model()->index(row - 1, int(place - visible.begin()));
    if (!cell.isValid()) throw Failure(QString("%1 shows no cell %2 in row %3").arg(path, column).arg(row));
    // Must come before visualRect, which gives no usable place for a cell that is scrolled out of
    // view.
    table->scrollTo(cell);
    use_mouse(action, *table->viewport(), table->visualRect(cell).topLeft() + QPoint(8, 8));
}

void send_key_unsettled(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    if (!QApplication::focusWindow()) throw Failure("no window has the keyboard");
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWindow(), key, text, modifiers);
}

void send_key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    send_key_unsettled(key, text, modifiers);
    settle();
}

void send_text(const QString& text, void (*send)(Qt::Key, const QString&, Qt::KeyboardModifiers)) {
    // Goes by whole code points, so a character of two UTF-16 units arrives as one key press.
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n' || character == U'\t')
            send(character == U'\n' ? Qt::Key_Return : Qt::Key_Tab, {}, {});
        else
            send(Qt::Key(QChar::toUpper(character)), QString::fromUcs4(&character, 1), {});
    }
}

void type_over(const QString& text) {
    // Selecting and deleting first means that an empty text clears the field.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

}  // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv) {
    QFile screen(home_.filePath("screen.json"));
    screen.open(QFile::WriteOnly);
    screen.write(R"({"windowFrameMargins": false, "screens": [{"name": "desk", "width": 1366, "height": 768,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    // The platform and the folders must be in the environment before the QApplication is built,
    // since Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home_.path()));
    // Static, so that the handler is installed once however many applications are made, and so
    // that the lambda can use it without a capture.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support")) usual(type, context, text);
        });
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    apply_theme();
}

// Runs before the members are destroyed, so the windows go while the QApplication still exists.
OffscreenApplication::~OffscreenApplication() { discard_all_windows(); }

void settle() {
    QApplication::processEvents();
    // processEvents does not carry out deleteLater requests, so they are delivered here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Off screen there is no window manager to hand the keyboard on when a window goes.
    const QWindow* focused = QApplication::focusWindow();
    if (const auto windows = open_windows(); !windows.empty() && (!focused || !focused->isVisible()))
        windows.back()->activateWindow();
    // Delivers what the deletions and the change of active window have posted.
    QApplication::processEvents();
}

void discard_all_windows() {
    // The list is fetched anew each time, because removing a window changes it.
    while (!open_windows().empty()) {
        open_windows().back()->hide();
        delete open_windows().back();
    }
    settle();
}

Window& open(const QString& name, const QString& parameter) {
    guarded([&] { open_window(name, parameter); });
    settle();
    // Throws if the window did not open or has closed itself again.
    return window(name);
}

Window& window(const QString& name) {
    Window* found = find_window(name);
    if (!found) throw Failure(name + " is not open");
    return *found;
}

void click(const QString& path) {
    QWidget& target = control<QWidget>(path);
    bring_within_reach(target, path);
    // Near the left edge, where a check box has its box.
    use_mouse(QTest::MouseClick, target, {std::min(10, target.width() / 2), target.height() / 2});
}

void click_cell(const QString& list, int row, const QString& column) {
    use_mouse_on_cell(QTest::MouseClick, list, row, column);
}

void double_click_cell(const QString& list, int row, const QString& column) {
    use_mouse_on_cell(QTest::MouseDClick, list, row, column);
}

void type(const QString& text) { send_text(text, send_key); }

// No events are processed between the keys, so work that the first ones post is still waiting when
// the last arrives.
void burst(const QString& text) {
    send_text(text, send_key_unsettled);
    settle();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    send_key(key, key == Qt::Key_Space ? " " : "", modifiers);
}

void fill_in(const QString& path, const QString& text) {
    QWidget& field = control<QWidget>(path);
    bring_within_reach(field, path);
    field.setFocus();
    type_over(text);
}

void fill_in_cell(const QString& list, int row, const QString& column, const QString& text) {
    click_cell(list, row, column);
    type_over(text);
}

void choose(const QString& path, const QString& item) {
    auto& drop_down = control<QComboBox>(path);
    bring_within_reach(drop_down, path);
    const int index = drop_down.findText(item);
    if (index < 0) throw Failure(path + " does not offer " + item);
    drop_down.setFocus();
    drop_down.setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so
    // handlers of that signal would miss the change.
    Q_EMIT drop_down.activated(index);
    settle();
}

void set_period(const QString& window, QDate first, QDate last) {
    // The dates are written straight into the controls, without events or settling, so anything
    // they post waits for the next call that settles.
    control<uo_comctl_datetime>(window + ".uo_1").of_write_datetime(Moment(first));
    control<uo_comctl_datetime>(window + ".uo_2").of_write_datetime(Moment(last));
}

// Gives one line for each row, its values joined by "|" in the order of the columns asked for.
// Rows count from 1, and a "|" inside a value is not escaped.
QStringList rows(const DataStore& list, const QStringList& columns) {
    QStringList lines;
    for (int row = 1; row <= list.row_count(); ++row) {
        QStringList values;
        for (const QString& column : columns) values += list.item(row, column).text();
        lines += values.join(u'|');
    }
    return lines;
}

}  // namespace ledgerbox::driver
