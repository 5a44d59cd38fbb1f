/*
 * Edits one cell of a list in a line edit that bind moves from cell to cell. reload shows the
 * stored value, typed_value turns the typed text into a value or a refusal, and the list itself is
 * asked to accept it when focus leaves, a choice is made or a key moves on. The drop-down action
 * doubles as the sign that the bound cell offers choices: bind adds or removes it, and the keys
 * check for it.
 */
#include "platform/ui/cell_editor.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>

#include "platform/ui/data_window.h"
#include "platform/ui/input_limits.h"
#include "platform/ui/messages.h"
#include "platform/ui/theme.h"

namespace ledgerbox {
namespace {

class ChoicePopup : public QListWidget {
public:
    ChoicePopup(const QStringList& items, QLineEdit& field, std::function<void(const QString&)> chosen)
        : QListWidget(&field), chosen_(std::move(chosen)) {
        setWindowFlags(Qt::Popup);
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName("choices");
        ensurePolished();  // so that the rows are measured in the theme's spacing
        setUniformItemSizes(true);
        addItems(items);
        // A text that is not among the items gives -1, and the first row is selected instead.
        setCurrentRow(std::max(int(items.indexOf(field.text())), 0));
        connect(this, &QListWidget::itemClicked, this, [this] { choose(); });
        resize(std::max(field.width(), 160), std::min(count(), 12) * sizeHintForRow(0) + 2 * frameWidth());
        const QPoint below = field.mapToGlobal(field.rect().bottomLeft());
        // If the list would run off the bottom of the screen, it opens above the field, moved up
        // by both heights.
        const bool fits = below.y() + height() <= field.screen()->availableGeometry().bottom();
        move(fits ? below : below - QPoint(0, height() + field.height()));
    }

private:
    void choose() {
        // Closing only schedules the deletion, so the item and the callback can still be used on
        // the next line.
        close();
        guarded([this] { chosen_(currentItem()->text()); });
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (is_enter(*event))
            choose();
        else if (event->key() == Qt::Key_Escape)
            close();
        else
            QListWidget::keyPressEvent(event);
    }
    bool event(QEvent* event) override {
        // A scroll area leaves presses on itself alone; for a popup they are the clicks outside.
        if (event->type() == QEvent::MouseButtonPress) close();
        return QListWidget::event(event);
    }

    std::function<void(const QString&)> chosen_;
};

}  // namespace

Qt::Alignment to_qt(Alignment alignment) {
    return Qt::AlignVCenter | (alignment == Alignment::Left    ? Qt::AlignLeft
                               : alignment == Alignment::Right ? Qt::AlignRight
                                                               : Qt::AlignHCenter);
}

CellEditor::CellEditor(DataWindow& list, QWidget* parent)
    : QLineEdit(parent), list_(list), drop_down_(new QAction(icon("down", colors::muted), {}, this)) {
    limit_length(*this);
    connect(drop_down_, &QAction::triggered, this, [this] { show_choices(); });
}

void CellEditor::bind(int row, int column) {
    // Checked even when the cell stays the same, because it may have become editable or lost its
    // choices. The return below then leaves the text in the field untouched.
    const bool has_choices = list_.choices_.contains(column) && list_.is_editable(row, column);
    if (has_choices && !actions().contains(drop_down_)) addAction(drop_down_, TrailingPosition);
    if (!has_choices) removeAction(drop_down_);
    if (row == row_ && column == column_) return;
    row_ = row;
    column_ = column;
    if (column >= 0) setAlignment(to_qt(list_.columns()[column].alignment));
    reload();
}

void CellEditor::reload() {
    setText(row_ > 0 ? list_.display_text(row_, column_) : QString());
    // Read back from the field, because a line edit may cut what it is given to its maximum
    // length.
    loaded_text_ = text();
    if (hasFocus())
        selectAll();
    else
        setCursorPosition(0);
}

// The order matters. A shown text of the code table gives its code before the closed list is
// consulted, and a blank entry becomes an empty value only after that list has let it pass. In a
// text column the text is taken as typed, blanks included.
CellEditor::Typed CellEditor::typed_value() const {
    const Column& column = list_.columns()[column_];
    const auto refuse = [&](const char* reason) { return Typed{{}, "“" + column.caption + "”" + reason}; };
    for (const auto& [code, shown] : column.code_table)
        if (shown == text()) return {code};
    const DataWindow::Choices choices = list_.choices_.value(column_);
    if (choices.closed && !choices.items.contains(text())) return refuse("只能从下拉列表中选择!");
    if (column.type == Type::Text) return {text()};
    if (text().trimmed().isEmpty()) return {};

    const bool numeric = column.type == Type::Number || column.type == Type::Integer;
    const auto value = Value(text()).converted(numeric ? Type::Number : column.type);
    if (!value) return refuse(numeric ? "必须是数字!" : "不是有效的日期或时间!");
    if (!numeric) return {*value};
    // An Integer column is also read as Number and then rounded to 0 places, so 2.7 is not refused
    // for its decimals. The limits are checked on the rounded figure, the one that is returned.
    const Decimal figure = value->number().rounded(column.type == Type::Number ? Decimal::stored_places : 0);
    if (const char* fault = typed_figure_fault(figure, column.may_be_negative)) return refuse(fault);
    return {figure};
}

// Tab has to be caught here, because QWidget::event uses it to move the focus before keyPressEvent
// is called. With Ctrl it leaves the whole list, but only if the text is accepted.
bool CellEditor::event(QEvent* event) {
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return QLineEdit::event(event);
    const auto modifiers = static_cast<QKeyEvent*>(event)->modifiers();
    const bool forward = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
    guarded([&] {
        if (!(modifiers & Qt::ControlModifier))
            list_.move_on(forward);
        else if (list_.accept_text())
            list_.leave(forward);
    });
    return true;
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    const bool in_form = list_.definition().form_columns > 0;
    // In a grid, Down opens the choices only together with Alt; in a form it does so alone.
    const bool drops = event->key() == Qt::Key_F4 ||
                       (event->key() == Qt::Key_Down && (in_form || event->modifiers() & Qt::AltModifier));
    if (is_enter(*event))
        guarded([this] { list_.press_enter(); });
    else if (drops && actions().contains(drop_down_))
        show_choices();
    else if (event->key() == Qt::Key_Escape && is_pending())
        reload();
    else
        QLineEdit::keyPressEvent(event);
}

void CellEditor::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (column_ >= 0) list_.column_ = column_;
    // A pending text is not selected, or the next key typed would replace it.
    if (!is_pending()) selectAll();
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup or another window only borrows the focus, so the unfinished text is not yet
    // accepted.
    const bool only_lent =
        event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    if (isVisible() && !only_lent) guarded([this] { list_.accept_editor(*this, false); });
}

void CellEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!list_.double_click_) return QLineEdit::mouseDoubleClickEvent(event);
    guarded([this] { list_.double_click_(list_.row(row_)); });
}

void CellEditor::show_choices() {
    const QStringList items = list_.choices_.value(column_).items;
    if (items.isEmpty()) return;
    // Taking the focus first makes this cell's column the current one, through focusInEvent. The
    // popup then takes it with PopupFocusReason, by which focusOutEvent knows not to accept the
    // old text.
    setFocus();
    auto* popup = new ChoicePopup(items, *this, [this](const QString& item) {
        setText(item);
        list_.accept_editor(*this, true);
    });
    popup->show();
    popup->setFocus(Qt::PopupFocusReason);
}

}  // namespace ledgerbox
