#pragma once

#include "entry/line_list.h"
#include "platform/ui/window.h"

namespace ledgerbox {

// What Enter and the buttons above a line list do. Enter leads from goods to quantity, price and the
// next line, and opens a picker where what was typed is not enough.
class LineCommands {
public:
    // `finished` runs on Enter in the blank line after the last.
    LineCommands(Window& window, LineList& lines, Handler finished);

    void pick_goods();
    void pick_barcode();
    void choose_sale_price();
    void choose_cost();
    void scan();
    void edit_barcodes();
    void insert_line();
    void delete_line();

private:
    void enter();
    void enter_goods(int row);
    void enter_barcode(int row);
    void go_to_line_after(int row);
    void choose_figure(const QString& picker, const Handler& chosen);
    void pick(const QString& picker, const QString& search_key, const QString& column, const Handler& taken);
    void refuse(int row, const QString& column, const QString& text);

    Window& window_;
    LineList& lines_;
    const Handler finished_;
};

}  // namespace ledgerbox
