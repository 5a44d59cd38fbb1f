#pragma once

#include <QWidget>

#include "platform/list/data_store.h"
#include "platform/ui/controls.h"

namespace ledgerbox {

class CellEditor;
class ListView;

// A list on screen: a grid with a totals row, or a one-row form. It is edited in place if its
// definition has editable columns. What the program writes with set_item raises no event.
class DataWindow : public QWidget, public DataStore {
public:
    explicit DataWindow(ListDefinition definition);

    // The operator chose a row, by a click or with the keys.
    void on_click(std::function<void(Row)> handler) { click_ = std::move(handler); }
    // The row under the pointer, which is false on the heading or below the last row.
    void on_double_click(std::function<void(Row)> handler) { double_click_ = std::move(handler); }
    // Runs after the typed text has been accepted. Without a handler Enter moves on in an editable
    // list, and counts as a double-click on the current row in any other.
    void on_enter(Handler handler) { enter_ = std::move(handler); }
    // The operator's text has become the item's value.
    void on_item_changed(std::function<void(Row, const QString& column)> handler) {
        item_changed_ = std::move(handler);
    }

    // Takes the text being typed into its item. If it does not fit the column, says so, puts the
    // cursor there and gives false. Call it before reading or saving an editable list.
    [[nodiscard]] bool accept_text();
    bool has_pending_text() const;

    QString current_column() const { return column_ < 0 ? QString() : columns()[column_].name; }
    // Puts the cursor, and the keyboard focus, into a cell. A column that cannot be edited leaves
    // the cursor in its own.
    void go_to(int row, const QString& column);
    // As Tab does: the next editable cell, and after the last one the next control.
    void move_on(bool forward = true);

    void set_read_only(bool read_only);
    // Narrows editing further, cell by cell.
    void protect(std::function<bool(Row, const QString& column)> is_protected);
    bool is_editable(int row, int column) const;

    // Gives a column a drop-down list (F4 or Alt+Down). A closed list takes no other text.
    struct Choices {
        QStringList items;
        bool closed = false;
    };
    void set_choices(const QString& column, Choices choices);

protected:
    void changed(Change change, int row = 0, int column = 0) override;

private:
    friend class CellEditor;
    friend class GridView;

    void show_texts();
    bool is_editable_column(int column) const;
    bool accept_editor(CellEditor& editor, bool complain);
    void set_cursor(int row, int column);
    void choose_row(int row, int column);
    void press_enter();
    void leave(bool forward);

    QLabel* texts_ = nullptr;
    ListView* view_ = nullptr;
    int column_ = -1;
    bool read_only_ = false;
    QHash<int, Choices> choices_;
    std::function<bool(Row, const QString&)> is_protected_;
    std::function<void(Row)> click_, double_click_;
    std::function<void(Row, const QString&)> item_changed_;
    Handler enter_;
};

}  // namespace ledgerbox
