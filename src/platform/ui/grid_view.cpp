/*
 * Shows a list as a table, with one line edit laid over the cursor's cell and a row of totals
 * below. Changes in the list update the model first and then reach show_cursor, which selects the
 * row and binds, places and shows or hides the editor. Keys and clicks only ask the DataWindow to
 * move; the selection follows when the cursor has really moved. wanted_widths_ holds what each
 * section would like, and fit_columns turns that into real widths for the present viewport.
 * Scrolling and resizing end in place_editor, which keeps the editor and the totals in line with
 * the cells.
 */
#include "platform/ui/grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/ui/cell_editor.h"
#include "platform/ui/data_window.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/messages.h"
#include "platform/ui/theme.h"

namespace ledgerbox {
namespace {

constexpr int row_height = 28;
constexpr int cell_margin = 6;
constexpr int sampled_rows = 40;
constexpr int widest_text_column = 280;

// Plain text on a plain ground: much quicker than a styled item, and it keeps a colour when selected.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
        const QVariant color = index.data(Qt::ForegroundRole);
        const QRect room = option.rect.adjusted(cell_margin, 0, -cell_margin, 0);
        painter->setPen(color.isValid() ? color.value<QColor>() : colors::ink);
        painter->drawText(
            room, index.data(Qt::TextAlignmentRole).toInt() | Qt::TextSingleLine,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, room.width()));
    }
};

// Takes the column positions from the table while painting, so it must be repainted whenever
// columns move or change width; place_editor sees to that.
class TotalsRow : public QWidget {
public:
    TotalsRow(const QTableView& table, const GridModel& model) : table_(table), model_(model) {
        setFixedHeight(row_height + 2);
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(colors::rule);
        painter.setBrush(colors::shade);
        // The upper edge lies one pixel outside the widget, so only the other three sides are
        // drawn.
        painter.drawRect(rect().adjusted(0, -1, -1, -1));
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colors::ink);
        const int left = table_.viewport()->x();
        painter.drawText(QRect(0, 0, left, height()), Qt::AlignCenter, "合计");
        // Keeps totals that are scrolled to the left from running into the caption under the row
        // numbers.
        painter.setClipRect(left, 0, table_.viewport()->width(), height());
        for (int section = 0; section < model_.columnCount(); ++section)
            painter.drawText(QRect(left + table_.columnViewportPosition(section), 0,
                                   table_.columnWidth(section) - cell_margin - 1, height()),
                             Qt::AlignRight | Qt::AlignVCenter, model_.total_text(section));
    }

    const QTableView& table_;
    const GridModel& model_;
};

}  // namespace

// The editor is a child of the viewport, so its geometry is in the same coordinates as the cells.
// totals_ is built from *model_, so model_ must be declared before it.
GridView::GridView(DataWindow& list, QVBoxLayout& stack)
    : list_(list),
      model_(new GridModel(list, this)),
      editor_(new CellEditor(list, viewport())),
      totals_(new TotalsRow(*this, *model_)) {
    // Tab does not stop at the editor by itself; the grid gets the focus and hands it on in
    // focusInEvent.
    editor_->setFocusPolicy(Qt::ClickFocus);
    editor_->hide();
    setModel(model_);
    setItemDelegate(new CellPainter(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setAlternatingRowColors(true);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    horizontalHeader()->setFixedHeight(row_height + 2);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(row_height);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { place_editor(); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] {
        if (list_.double_click_) guarded([this] { list_.double_click_(list_.row(0)); });
    });
    stack.addWidget(this, 1);
    stack.addWidget(totals_);
    // Focus given to the DataWindow lands here, and leave() starts its search from here.
    list.setFocusProxy(this);
}

void GridView::columns_changed() {
    wanted_widths_.clear();  // first, since reloading can resize the view, which fits the columns
    model_->reload();
    // Columns are as wide as they were defined, or as their heading, their total and some of their rows need.
    bool has_totals = false;
    for (int section = 0; section < model_->columnCount(); ++section) {
        const Column& column = list_.columns()[model_->column_at(section)];
        has_totals |= list_.shows_total(column);
        wanted_widths_.push_back(
            std::max({column.width, width_of(column.caption), width_of(model_->total_text(section))}));
        // Reads at most 40 rows, spread over the list: 1000 rows give a step of 26 and 39 samples,
        // while fewer than 40 rows are all read.
        for (int row = 1; row <= list_.row_count(); row += 1 + list_.row_count() / sampled_rows)
            make_room(row, section);
    }
    totals_->setHidden(!has_totals);
    verticalHeader()->setFixedWidth(std::max(42, width_of(QString::number(list_.row_count()))));
    fit_columns();
    show_cursor();
}

void GridView::rows_replaced() {
    // The same row number may now stand for another item, and typed text would survive binding to
    // the same cell, so the editor is let go first.
    editor_->bind(0, -1);
    columns_changed();
    scrollTo(currentIndex());
}

void GridView::row_inserted(int row) {
    model_->row_inserted(row);
    show_cursor();
}

void GridView::row_removed(int row) {
    // Once row 3 is gone, the old row 4 is the new 3, and an editor still bound to 3 would carry
    // its text into the wrong item.
    editor_->bind(0, -1);
    model_->row_removed(row);
    show_cursor();
}

void GridView::item_changed(int row, int column) {
    if (editor_->row() == row && editor_->column() == column) editor_->reload();
    if (const int section = model_->section_of(column); section >= 0) {
        make_room(row, section);
        // Refits only when the column has become too narrow, so most edits leave the widths alone.
        if (wanted_widths_[section] > columnWidth(section)) fit_columns();
    }
    // The model sends no dataChanged, so this repaint is what shows the new value, along with
    // other cells computed from it.
    viewport()->update();
    totals_->update();
}

void GridView::cursor_moved() {
    show_cursor();
    scrollTo(currentIndex());
}

int GridView::width_of(const QString& text) const {
    // Adds a twentieth to the measured width, then both margins and 2 pixels: a text of 100 pixels
    // asks for 119.
    return fontMetrics().horizontalAdvance(text) * 21 / 20 + 2 * cell_margin + 2;
}

void GridView::make_room(int row, int section) {
    // Only the first 60 characters are measured, and an item can widen its column to 280 pixels at
    // most. A greater width from the definition or the heading stays.
    const int needed = width_of(model_->index(row - 1, section).data().toString().left(60));
    wanted_widths_[section] = std::max(wanted_widths_[section], std::min(needed, widest_text_column));
}

// Spare room is shared by all columns. Missing room is taken from texts, up to a third; never from figures,
// nor from centred texts, which are days and codes and mean nothing when cut short.
void GridView::fit_columns() {
    const auto is_text = [this](int section) {
        const Column& column = list_.columns()[model_->column_at(section)];
        return column.type == Type::Text && column.alignment != Alignment::Centre;
    };
    int wanted = 0, in_texts = 0;
    for (int section = 0; section < std::ssize(wanted_widths_); ++section) {
        wanted += wanted_widths_[section];
        in_texts += is_text(section) ? wanted_widths_[section] : 0;
    }
    // Negative when room is missing. With 500 pixels for a wanted 600, of which texts make up 240,
    // it is -80 rather than -100, and the last 20 pixels are left to scrolling.
    int spare = std::max(viewport()->width() - wanted, -in_texts / 3);
    const bool growing = spare >= 0;
    int sharing = growing ? wanted : in_texts;
    for (int section = 0; section < std::ssize(wanted_widths_); ++section) {
        const int width = wanted_widths_[section];
        // Each share is cut from what is left, so rounding loses nothing: 10 spare pixels over
        // three columns of 100 give 3, 3 and 4. The divisor still includes the column's own width,
        // which is never zero because width_of adds margins even to an empty text.
        const int share = growing || is_text(section) ? spare * width / sharing : 0;
        if (growing || is_text(section)) sharing -= width;
        spare -= share;
        setColumnWidth(section, width + share);
    }
}

void GridView::show_cursor() {
    const int row = list_.current_row();
    const int section = model_->section_of(list_.column_);
    // Without a cursor column the leftmost section in sight becomes current, so that scrolling to
    // the row does not also move the table sideways.
    const int kept_section = std::max(columnAt(0), 0);
    setCurrentIndex(model_->index(row - 1, section >= 0 ? section : kept_section));

    const bool editing = list_.is_editable(row, list_.column_);
    // Asked before the editor changes, since hiding it would pass the focus on. The window's
    // focusWidget also answers while the window is not active.
    const bool had_focus = list_.window()->focusWidget() == this || list_.window()->focusWidget() == editor_;
    editor_->bind(editing ? row : 0, editing ? list_.column_ : -1);
    place_editor();
    // Shown before the focus moves, because a hidden widget cannot take it, and hidden below only
    // after the table has it.
    if (editing) editor_->show();
    if (had_focus) take_focus();
    if (!editing) editor_->hide();
}

void GridView::take_focus() { (editor_->row() > 0 ? static_cast<QWidget*>(editor_) : this)->setFocus(); }

void GridView::place_editor() {
    if (editor_->row() > 0)
        editor_->setGeometry(
            visualRect(model_->index(editor_->row() - 1, model_->section_of(editor_->column()))));
    totals_->update();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // One row less than fits, so that a row of the old page stays in sight: 280 pixels give 9. A
    // very low view still moves by 1.
    const int page = std::max(viewport()->height() / row_height - 1, 1);
    const auto go = [this](int row) {
        // The upper bound is applied last, so an empty list gives 0; std::clamp does not allow a
        // lower bound above the upper one.
        row = std::min(std::max(row, 1), list_.row_count());
        // At the first or last row nothing is chosen again, so no click is reported. Column -1
        // keeps the cursor's column.
        if (row != list_.current_row()) guarded([&] { list_.choose_row(row, -1); });
    };
    switch (event->key()) {
        case Qt::Key_Up: return go(list_.current_row() - 1);
        case Qt::Key_Down: return go(list_.current_row() + 1);
        case Qt::Key_PageUp: return go(list_.current_row() - page);
        case Qt::Key_PageDown: return go(list_.current_row() + page);
        case Qt::Key_Home: return go(1);
        case Qt::Key_End: return go(list_.row_count());
        case Qt::Key_Left: return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
        case Qt::Key_Right: return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
        case Qt::Key_Return:
        case Qt::Key_Enter: guarded([this] { list_.press_enter(); }); return;
        // Left to the parent widgets; QTableView's own handling of keys is not used.
        default: event->ignore();
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->pos());
    // Qt's own handling is left out, as it would select the row even when pending text is refused.
    // A click below the last row passes 0.
    guarded([&] { list_.choose_row(cell.row() + 1, model_->column_at(cell.column())); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = indexAt(event->pos()).row() + 1;
    if (row != list_.current_row()) mousePressEvent(event);
    // If pending text kept the cursor from moving to this row, the double-click does not count for
    // it either.
    if (list_.double_click_ && (row == 0 || row == list_.current_row()))
        guarded([&] { list_.double_click_(list_.row(row)); });
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (editor_->row() > 0) editor_->setFocus();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // A change of height alone, as when a horizontal scroll bar appears, leaves the widths as they
    // are.
    if (event->size().width() != event->oldSize().width()) fit_columns();
    // The cursor may have been placed before the window had its size.
    if (editor_->row() > 0 && event->size().height() != event->oldSize().height()) scrollTo(currentIndex());
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // After the base class, because only then does visualRect give the cell's new place.
    place_editor();
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    // A wider row heading shifts the viewport without any scrolling, and the totals take their
    // left edge from it.
    place_editor();
}

}  // namespace ledgerbox
