/*
 * Shows the current row of a list as pairs of caption and editor. The pairs are made once, for the
 * columns visible at construction, and each editor keeps its column from then on. Later calls only
 * hide, bind, lock or reload them, and each kind of change passes through cursor_moved, which asks
 * anew what may be edited.
 */
#include "platform/ui/form_view.h"

#include "platform/ui/cell_editor.h"
#include "platform/ui/data_window.h"

namespace ledgerbox {

FormView::FormView(DataWindow& list, QVBoxLayout& stack) : list_(list) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(10);
    const std::vector<int> fields = list.visible_columns();
    const int across = list.definition().form_columns;
    const int down = (int(fields.size()) + across - 1) / across;
    for (int place = 0; place < std::ssize(fields); ++place) {
        const Column& column = list.columns()[fields[place]];
        captions_.push_back(new QLabel(column.caption));
        editors_.push_back(new CellEditor(list, this));
        editors_.back()->setObjectName(column.name);
        editors_.back()->setMinimumWidth(column.width);
        // Row 0 means no row yet; the column given here is the one cursor_moved reads back.
        editors_.back()->bind(0, fields[place]);
        grid->addWidget(captions_.back(), place % down, place / down * 2, Qt::AlignRight);
        grid->addWidget(editors_.back(), place % down, place / down * 2 + 1);
    }
    stack.addWidget(this, 0, Qt::AlignTop);
}

void FormView::columns_changed() {
    for (size_t place = 0; place < editors_.size(); ++place) {
        const bool hidden = !list_.is_visible(editors_[place]->objectName());
        captions_[place]->setHidden(hidden);
        editors_[place]->setHidden(hidden);
    }
    cursor_moved();
}

void FormView::rows_replaced() {
    cursor_moved();
    // Binding to the same row number keeps the old text, so new rows need a reload as well.
    for (CellEditor* editor : editors_) editor->reload();
}

// Any field may be computed from the one that changed, or be protected by it.
void FormView::item_changed(int, int column) {
    cursor_moved();
    // The field that changed takes its new value even over text being typed; the others keep
    // theirs.
    for (CellEditor* editor : editors_)
        if (editor->column() == column || !editor->is_pending()) editor->reload();
}

void FormView::cursor_moved() {
    for (CellEditor* editor : editors_) {
        editor->bind(list_.current_row(), editor->column());
        const bool editable = list_.is_editable(list_.current_row(), editor->column());
        editor->setReadOnly(!editable);
        // A locked field takes no focus, so Tab passes over it.
        editor->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void FormView::focus_cell(int column) {
    for (CellEditor* editor : editors_)
        if (editor->column() == column) editor->setFocus();
}

}  // namespace ledgerbox
