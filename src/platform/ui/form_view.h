/*
 * Declares the view that lays out a list's row as fields and follows the changes its DataWindow
 * reports.
 */
#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "platform/ui/list_view.h"

namespace ledgerbox {

class DataWindow;

// Row 1 of a list as captioned fields.
class FormView : public QFrame, public ListView {
public:
    FormView(DataWindow& list, QVBoxLayout& stack);

    void columns_changed() override;
    void rows_replaced() override;
    void item_changed(int row, int column) override;
    void cursor_moved() override;
    void focus_cell(int column) override;
    std::vector<CellEditor*> editors() const override { return editors_; }

private:
    DataWindow& list_;
    // Parallel to editors_: the same place in both belongs to one column.
    std::vector<QLabel*> captions_;
    std::vector<CellEditor*> editors_;
};

}  // namespace ledgerbox
