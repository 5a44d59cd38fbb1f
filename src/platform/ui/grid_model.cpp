/*
 * Presents a list to Qt's table, reading texts and colours from the list whenever Qt asks. Only
 * the number of rows and the visible columns are copied, so reload, row_inserted and row_removed
 * must follow each such change in the list. The list counts rows from 1 and Qt from 0, so row
 * numbers shift by one between them.
 */
#include "platform/ui/grid_model.h"

#include <QColor>

#include "platform/ui/cell_editor.h"
#include "platform/value/display_format.h"

namespace ledgerbox {
namespace {

// Painting cannot show a message, so a figure that overflows is marked where it stands.
template <class Read>
auto or_marked(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const Failure&) {
        // Becomes whatever read returns, a QString for totals or a QVariant for cells.
        return QString("####");
    }
}

}  // namespace

void GridModel::reload() {
    beginResetModel();
    rows_ = list_.row_count();
    columns_ = list_.visible_columns();
    endResetModel();
}

void GridModel::row_inserted(int row) {
    // The new row 3 of the list is Qt's row 2. The count changes between begin and end, as Qt
    // requires.
    beginInsertRows({}, row - 1, row - 1);
    ++rows_;
    endInsertRows();
}

void GridModel::row_removed(int row) {
    beginRemoveRows({}, row - 1, row - 1);
    --rows_;
    endRemoveRows();
}

int GridModel::column_at(int section) const {
    // Also takes the -1 of an invalid index, which a click beside the cells gives.
    return section >= 0 && section < columnCount() ? columns_[section] : -1;
}

int GridModel::section_of(int column) const {
    const auto found = std::ranges::find(columns_, column);
    return found == columns_.end() ? -1 : int(found - columns_.begin());
}

QString GridModel::total_text(int section) const {
    const Column& column = list_.columns()[columns_[section]];
    if (!list_.shows_total(column)) return {};
    return or_marked([&] { return formatted(list_.total(column.name), column.format); });
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row() + 1, column = columns_[index.column()];
    // Alignment belongs to the column and reads no item, so it needs no marking.
    if (role == Qt::TextAlignmentRole) return int(to_qt(list_.columns()[column].alignment));
    return or_marked([&]() -> QVariant {
        if (role == Qt::DisplayRole) return list_.display_text(row, column);
        if (role == Qt::ForegroundRole)
            if (const Color color = list_.text_color(row, column).value_or(0); color > 0)
                return QColor(QRgb(color));
        // An item without a colour, or with colour 0, gives an empty variant, and the painter then
        // uses its ordinary ink.
        return {};
    });
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole)
        return int(orientation == Qt::Vertical ? Qt::AlignCenter
                                               : to_qt(list_.columns()[columns_[section]].alignment));
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Vertical ? QString::number(section + 1)
                                       : list_.columns()[columns_[section]].caption;
}

}  // namespace ledgerbox
