#pragma once

#include <vector>

namespace ledgerbox {

class CellEditor;

// How a DataWindow shows itself. Each call tells of a change that has already happened.
class ListView {
public:
    virtual ~ListView() = default;

    virtual void columns_changed() = 0;
    virtual void rows_replaced() = 0;
    virtual void row_inserted(int /*row*/) { rows_replaced(); }
    virtual void row_removed(int /*row*/) { rows_replaced(); }
    virtual void item_changed(int row, int column) = 0;
    virtual void cursor_moved() = 0;

    virtual void focus_cell(int column) = 0;
    virtual std::vector<CellEditor*> editors() const = 0;
};

}  // namespace ledgerbox
