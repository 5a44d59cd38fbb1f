#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace ledgerbox {

using Handler = std::function<void()>;

bool is_enter(const QKeyEvent& event);

// Keeps the field's text within longest_typed_text, cutting what is typed or pasted beyond it between
// two characters.
void limit_length(QLineEdit& field);

class LineEdit : public QLineEdit {
public:
    LineEdit();

    // Once for each change the operator makes, when Enter is pressed or the field is left.
    void on_modified(std::function<void(bool by_enter)> handler) { modified_ = std::move(handler); }
    // Every Enter, changed or not, after "modified". Without a handler of either kind Enter moves on like
    // Tab.
    void on_enter(Handler handler) { enter_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool report_change(bool by_enter);

    std::function<void(bool)> modified_;
    Handler enter_;
    QString settled_text_;
};

class DropDown : public QComboBox {
public:
    enum class Kind {
        Choice,  // one of the items
        Free,    // the items are suggestions
        Filter,  // free, with a button that clears it; empty means all
    };
    explicit DropDown(Kind kind = Kind::Choice);

    // A choice starts on its first item; the other kinds keep their text.
    void set_items(const QStringList& items);
    QString text() const { return currentText(); }
    void set_text(const QString& text);

    // The operator took an item.
    void on_selected(Handler handler);
    // Without a handler Enter moves on like Tab.
    void on_enter(Handler handler) { enter_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Handler enter_;
};

// The line of advice at the foot of a window.
class HintLine : public QLabel {
public:
    HintLine();
    // Red and blue in turn, half a second each.
    void blink();
    QColor color() const { return palette().color(QPalette::WindowText); }

private:
    void set_color(QColor color);
};

}  // namespace ledgerbox
