#pragma once

#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/list_view.h"

namespace ledgerbox {

class DataWindow;
class GridModel;

// A list as a table with a totals row under it. The DataWindow owns the cursor; the table follows it.
class GridView : public QTableView, public ListView {
public:
    GridView(DataWindow& list, QVBoxLayout& stack);

    void columns_changed() override;
    void rows_replaced() override;
    void row_inserted(int row) override;
    void row_removed(int row) override;
    void item_changed(int row, int column) override;
    void cursor_moved() override;
    void focus_cell(int) override { take_focus(); }
    std::vector<CellEditor*> editors() const override { return {editor_}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void take_focus();
    void show_cursor();
    void place_editor();
    void fit_columns();
    void make_room(int row, int section);
    int width_of(const QString& text) const;

    DataWindow& list_;
    GridModel* model_;
    CellEditor* editor_;
    QWidget* totals_;
    std::vector<int> wanted_widths_;
};

}  // namespace ledgerbox
