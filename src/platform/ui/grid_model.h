#pragma once

#include <QAbstractTableModel>

#include "platform/list/data_store.h"

namespace ledgerbox {

// A list's visible columns as Qt's table sees them. An item is formatted only when it is painted.
class GridModel : public QAbstractTableModel {
public:
    GridModel(const DataStore& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

    void reload();
    void row_inserted(int row);
    void row_removed(int row);

    // Between the list's columns and the table's sections; -1 for none.
    int column_at(int section) const;
    int section_of(int column) const;
    QString total_text(int section) const;

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return int(columns_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const DataStore& list_;
    int rows_ = 0;
    std::vector<int> columns_;
};

}  // namespace ledgerbox
