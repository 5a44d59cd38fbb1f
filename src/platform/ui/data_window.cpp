/*
 * Joins a list's data to the one view that shows it, a grid or a form chosen at construction. What
 * happens to the data arrives in changed(), which passes it on to the view. What the operator
 * types goes the other way through accept_editor, the one place here that writes an item, and
 * moves such as go_to, choose_row and move_on stop when the pending text does not fit. The cursor
 * is the store's current row together with column_, which is -1 while no visible column can be
 * edited.
 */
#include "platform/ui/data_window.h"

#include <QVBoxLayout>

#include "platform/ui/cell_editor.h"
#include "platform/ui/form_view.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/messages.h"

namespace ledgerbox {

DataWindow::DataWindow(ListDefinition list) : DataStore(std::move(list)), texts_(new QLabel) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins({});
    stack->setSpacing(0);
    texts_->setTextFormat(Qt::PlainText);
    texts_->setWordWrap(true);
    texts_->setContentsMargins(2, 0, 2, 8);
    stack->addWidget(texts_);
    if (definition().form_columns > 0)
        view_ = new FormView(*this, *stack);
    else
        view_ = new GridView(*this, *stack);
    // changed() uses view_ without a check, so the view must exist before this call, which also
    // picks the first cursor column.
    changed(Change::Appearance);
}

void DataWindow::changed(Change change, int row, int column) {
    switch (change) {
        case Change::Appearance:
            show_texts();
            // The cursor keeps its column while that can still be edited, otherwise it takes the
            // first visible one that can. With columns 0, 2 and 5 visible and only 5 editable, it
            // goes to 5. This comes before columns_changed, because the grid reads column_ there.
            if (column_ < 0 || !is_editable_column(column_)) {
                const std::vector<int> visible = visible_columns();
                const auto first =
                    std::ranges::find_if(visible, [this](int each) { return is_editable_column(each); });
                column_ = first == visible.end() ? -1 : *first;
            }
            view_->columns_changed();
            break;
        case Change::Rows: view_->rows_replaced(); break;
        case Change::RowInserted: view_->row_inserted(row); break;
        case Change::RowRemoved: view_->row_removed(row); break;
        case Change::Item: view_->item_changed(row, column); break;
        case Change::CurrentRow:
            // An editor still bound to another row holds text for that row, so the text is taken
            // before cursor_moved binds the editor anew. Text that does not fit is neither stored
            // nor reported here.
            for (CellEditor* editor : view_->editors())
                if (editor->row() != row) accept_editor(*editor, false);
            view_->cursor_moved();
            break;
    }
}

void DataWindow::show_texts() {
    constexpr int widest_text = 900;  // so that no name can crowd out the rows
    QStringList shown;
    // The limit in pixels holds for each value without its label. An empty value drops its label
    // too.
    for (const TextObject& object : definition().texts)
        if (is_visible(object.name) && !text(object.name).isEmpty())
            shown += object.label + fontMetrics().elidedText(text(object.name), Qt::ElideRight, widest_text);
    texts_->setText(shown.join("　　"));
    texts_->setHidden(shown.isEmpty());
}

bool DataWindow::has_pending_text() const {
    return std::ranges::any_of(view_->editors(), &CellEditor::is_pending);
}

// Stops at the first text that does not fit, so there is at most one message. If the second of
// three fields fails, the first is already stored and the third is still pending.
bool DataWindow::accept_text() {
    return std::ranges::all_of(view_->editors(),
                               [this](CellEditor* editor) { return accept_editor(*editor, true); });
}

bool DataWindow::accept_editor(CellEditor& editor, bool complain) {
    if (!editor.is_pending()) return true;
    // Kept in a local, so that the value and the event belong to the row the text was typed in
    // even if the editor is bound elsewhere meanwhile.
    const int number = editor.row();
    const Column& column = columns()[editor.column()];
    const auto [value, complaint] = editor.typed_value();
    if (!complaint.isEmpty()) {
        if (!complain) return false;
        message_box("提示", complaint, Icon::Exclamation);
        editor.setFocus();
        editor.selectAll();
        return false;
    }
    // Compared before storing, since afterwards the two would be equal. Typing the same value
    // again stores it but raises no event.
    const bool differs = value != item(number, column.name);
    set_item(number, column.name, value);
    if (differs && item_changed_) item_changed_(row(number), column.name);
    return true;
}

// Speaks for the column as a whole and needs a valid index; callers rule out -1 first.
bool DataWindow::is_editable_column(int column) const {
    return !read_only_ && columns()[column].is_editable && is_visible(columns()[column].name);
}

// The row and the column are checked before anything is indexed, and the program's own rule is
// asked last, so it never sees a missing row.
bool DataWindow::is_editable(int number, int column) const {
    return has_row(number) && column >= 0 && is_editable_column(column) &&
           !(is_protected_ && is_protected_(row(number), columns()[column].name));
}

void DataWindow::set_read_only(bool read_only) {
    read_only_ = read_only;
    changed(Change::Appearance);
}

void DataWindow::protect(std::function<bool(Row, const QString&)> is_protected) {
    is_protected_ = std::move(is_protected);
    changed(Change::Appearance);
}

void DataWindow::set_choices(const QString& column, Choices choices) {
    choices_[column_index(column)] = std::move(choices);
    view_->cursor_moved();
}

// A column of -1, or one that cannot be edited, leaves column_ alone while the row still moves.
// The column is set first, so that whatever shows the new row finds it.
void DataWindow::set_cursor(int number, int column) {
    if (column >= 0 && is_editable_column(column)) column_ = column;
    set_current_row(number);
}

void DataWindow::go_to(int number, const QString& column) {
    if (!accept_text()) return;
    set_cursor(number, column_index(column));
    view_->focus_cell(column_);
}

void DataWindow::choose_row(int number, int column) {
    if (!has_row(number) || !accept_text()) return;
    set_cursor(number, column);
    if (click_) click_(row(number));
}

void DataWindow::move_on(bool forward) {
    if (!accept_text()) return;
    if (column_ >= 0) {
        // Cells are numbered row * width + column, so one step also crosses row ends. With 4
        // columns, row 2 column 3 is cell 11, and the next one, 12, is row 3 column 0. Back from
        // row 1 column 0 comes cell 3, in row 0, where the search ends.
        const int width = int(columns().size()), step = forward ? 1 : -1;
        for (qint64 cell = qint64(current_row()) * width + column_ + step; has_row(int(cell / width));
             cell += step)
            if (is_editable(int(cell / width), int(cell % width)))
                return go_to(int(cell / width), columns()[cell % width].name);
    }
    leave(forward);
}

void DataWindow::leave(bool forward) {
    // The grid is the focus proxy; a form has none, so its search starts at the field that last
    // had the focus.
    QWidget* const start = focusProxy() ? focusProxy() : focusWidget();
    for (QWidget* next = start; next;) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        // Back at the start, no other control takes Tab, and the focus stays where it is.
        if (next == start) return;
        if (!isAncestorOf(next) && next != this && next->isVisible() && next->isEnabled() &&
            next->focusPolicy() & Qt::TabFocus)
            return next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void DataWindow::press_enter() {
    if (!accept_text()) return;
    if (enter_)
        enter_();
    else if (column_ >= 0)
        move_on();
    else if (double_click_)
        double_click_(current());
}

}  // namespace ledgerbox
