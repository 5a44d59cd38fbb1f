#pragma once

#include <QLineEdit>

#include "platform/list/layout.h"
#include "platform/value/value.h"

namespace ledgerbox {

class DataWindow;

Qt::Alignment to_qt(Alignment alignment);

// The field in which one item of a DataWindow is typed. It is a real line edit at all times, so
// input methods and a scanner's first character need no editor to be opened first.
class CellEditor : public QLineEdit {
public:
    CellEditor(DataWindow& list, QWidget* parent);

    // Text that is being typed survives if the cell stays the same.
    void bind(int row, int column);
    void reload();
    int row() const { return row_; }
    int column() const { return column_; }

    bool is_pending() const { return row_ > 0 && text() != loaded_text_; }
    struct Typed {
        Value value;
        QString complaint;  // empty when the text fits the column
    };
    Typed typed_value() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void show_choices();

    DataWindow& list_;
    QAction* drop_down_;
    int row_ = 0;
    int column_ = -1;
    QString loaded_text_;
};

}  // namespace ledgerbox
