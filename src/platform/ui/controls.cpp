#include "platform/ui/controls.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QValidator>

#include "platform/ui/input_limits.h"
#include "platform/ui/messages.h"
#include "platform/ui/theme.h"

namespace ledgerbox {
namespace {

// Opens an editable drop-down's list at the first item that contains the typed text.
class KeywordFinder : public QObject {
public:
    explicit KeywordFinder(QComboBox& box) : QObject(&box), box_(box) {
        box.view()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show || box_.currentText().isEmpty()) return false;
        int row = box_.findText(box_.currentText());
        if (row < 0) row = box_.findText(box_.currentText(), Qt::MatchContains);
        if (row >= 0) box_.view()->setCurrentIndex(box_.model()->index(row, 0));
        return false;
    }

    QComboBox& box_;
};

// Qt cuts at the limit by UTF-16 units, which leaves the first half of a character that does not fit
// just before the cursor. This takes the half away too, as if the whole character had not fitted.
class WholeCharacters : public QValidator {
public:
    explicit WholeCharacters(QLineEdit& field) : QValidator(&field) {
        // Qt puts a mended text in as the program would, which forgets that the operator made the change.
        // Only the operator's changes raise textEdited, and before textChanged.
        connect(&field, &QLineEdit::textEdited, this, [this, &field] {
            if (mended_) field.setModified(true);
        });
        connect(&field, &QLineEdit::textChanged, this, [this] { mended_ = false; });
    }

    State validate(QString& text, int& cursor) const override {
        const bool is_half = cursor > 0 && text[cursor - 1].isHighSurrogate() &&
                             (cursor == text.size() || !text[cursor].isLowSurrogate());
        if (is_half) text.remove(--cursor, 1);
        mended_ = mended_ || is_half;  // Qt checks the mended text once more before it tells of it
        return Acceptable;
    }

private:
    mutable bool mended_ = false;
};

}  // namespace

bool is_enter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void limit_length(QLineEdit& field) {
    field.setMaxLength(longest_typed_text);
    field.setValidator(new WholeCharacters(field));
}

LineEdit::LineEdit() {
    limit_length(*this);
    // A text that the program sets is no change of the operator's.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified()) settled_text_ = text();
    });
}

bool LineEdit::report_change(bool by_enter) {
    const bool changed = isModified() && text() != settled_text_;
    settled_text_ = text();
    setModified(false);
    return !changed || !modified_ || guarded([&] { modified_(by_enter); });
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (!is_enter(*event)) return QLineEdit::keyPressEvent(event);
    if (!report_change(true) || !isVisible()) return;
    if (enter_)
        guarded(enter_);
    else if (!modified_)
        focusNextChild();
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const bool only_lent =
        event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    if (isVisible() && !only_lent) report_change(false);
}

DropDown::DropDown(Kind kind) {
    // A choice has few items, and each must be readable whole; the others may have thousands.
    setSizeAdjustPolicy(kind == Kind::Choice ? AdjustToContents : AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(9);
    setMaxVisibleItems(16);
    // Qt's own delegate would ignore the theme's spacing of the items in the list.
    setItemDelegate(new QStyledItemDelegate(this));
    if (kind == Kind::Choice) return;
    setEditable(true);
    limit_length(*lineEdit());
    setInsertPolicy(NoInsert);
    // Completing behind the operator's back would turn a new name into an old one that begins alike.
    setCompleter(nullptr);
    new KeywordFinder(*this);
    if (kind == Kind::Free) return;
    setMinimumWidth(200);
    lineEdit()->setClearButtonEnabled(true);
    lineEdit()->setPlaceholderText("全部");
}

void DropDown::set_items(const QStringList& items) {
    const QString kept = text();
    clear();
    addItems(items);
    if (isEditable()) set_text(kept);
}

void DropDown::set_text(const QString& text) {
    setCurrentIndex(findText(text));
    if (isEditable()) setEditText(text);
}

void DropDown::on_selected(Handler handler) {
    connect(this, &QComboBox::activated, this, [handler = std::move(handler)] { guarded(handler); });
}

void DropDown::keyPressEvent(QKeyEvent* event) {
    if (!is_enter(*event)) return QComboBox::keyPressEvent(event);
    if (enter_)
        guarded(enter_);
    else
        focusNextChild();
}

HintLine::HintLine() {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    set_color(colors::muted);
}

void HintLine::blink() {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { set_color(color() == Qt::red ? Qt::blue : Qt::red); });
    timer->start(500);
}

void HintLine::set_color(QColor color) {
    QPalette changed = palette();
    changed.setColor(QPalette::WindowText, color);
    setPalette(changed);
}

}  // namespace ledgerbox
