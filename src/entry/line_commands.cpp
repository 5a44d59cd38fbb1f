/*
 * Turns Enter and the button actions into cursor moves, line fills and pickers on one line list.
 * Enter is dispatched by the current column; each branch fills the line, moves on, opens a picker
 * or refuses with a message. What follows a picker sits in a callback that runs once it has
 * closed, so whatever the picker may overwrite is read beforehand. Search terms reach the pickers
 * through the shared gstr_find.
 */
#include "entry/line_commands.h"

#include "books/catalogues/goods.h"
#include "entry/picking.h"
#include "finance/globals.h"

namespace ledgerbox {

LineCommands::LineCommands(Window& window, LineList& lines, Handler finished)
    : window_(window), lines_(lines), finished_(std::move(finished)) {
    // The handler keeps a bare `this`, so this object must live as long as the list can raise
    // Enter.
    lines_.on_enter([this] { enter(); });
}

void LineCommands::enter() {
    const int row = lines_.current_row();
    const QString column = lines_.current_column();
    if (column == u"spmc") {
        enter_goods(row);
    } else if (column == u"sptm") {
        enter_barcode(row);
    } else if (column == lines_.figures().quantity) {
        lines_.go_to(row, lines_.figures().price);
    } else if (!column.isEmpty()) {
        go_to_line_after(row);
    }
}

// The order of the tests matters. In an empty document a blank line does not finish: its empty
// text fails as a barcode, and the search for "%%" decides between picker and message.
void LineCommands::enter_goods(int row) {
    const QString typed = lines_.item(row, "spmc").text();
    if (lines_.has_goods(row))
        lines_.go_to(row, lines_.figures().quantity);
    else if (lines_.is_blank(row) && !lines_.lines().empty())
        finished_();
    else if (lines_.fill_by_barcode(row, typed))
        go_to_line_after(row);
    else if (books::has_goods_like(SQLCA, containing(typed)))
        pick_goods();
    else
        refuse(row, "spmc", "商品目录中没有名称或条形码为“" + typed + "”的商品!");
}

void LineCommands::enter_barcode(int row) {
    if (lines_.has_goods(row))
        go_to_line_after(row);
    else if (books::has_barcode_like(SQLCA, containing(lines_.item(row, "sptm").text())))
        pick_barcode();
    else
        refuse(row, "sptm", "没有找到符合条形码的商品信息！");
}

// With row 5 of 5 filled, a blank row 6 is added and the cursor goes there. With row 5 blank
// nothing is added, and min(6, 5) keeps the cursor in it.
void LineCommands::go_to_line_after(int row) {
    if (row == lines_.row_count()) lines_.end_with_blank_line();
    lines_.go_to(std::min(row + 1, lines_.row_count()), "spmc");
}

void LineCommands::refuse(int row, const QString& column, const QString& text) {
    message_box("提示", text, Icon::Exclamation);
    lines_.go_to(row, column);
}

// A picker writes silently; only the list's count of changes tells that something was taken.
void LineCommands::pick(const QString& picker, const QString& search_key, const QString& column,
                        const Handler& taken) {
    // The count is captured before the picker opens. The cursor moves before `taken` runs, so that
    // `taken` can send it further.
    open_picker(window_, picker, search_key, [this, column, taken, before = lines_.version()] {
        lines_.go_to(lines_.current_row(), column);
        if (lines_.version() != before) taken();
    });
}

void LineCommands::pick_goods() {
    const int row = lines_.current_row();
    const QString typed = lines_.item(row, "spmc").text();
    const bool had_goods = lines_.has_goods(row);
    const bool narrows = !had_goods && books::has_goods_like(SQLCA, containing(typed));
    // A price typed before the goods stays, as when they are typed whole. The old goods' price goes.
    const Value typed_price = had_goods ? Value() : lines_.item(row, lines_.figures().price);
    gstr_find.party_name = lines_.party();
    // Without goods, "ab" searches for "%ab%" if that matches something. Otherwise the key is
    // "%%", so a line that already has goods is not held to its own name.
    pick("w_ware_stock_spmc_find", containing(narrows ? typed : QString()), "spmc", [this, row, typed_price] {
        lines_.complete_picked_line(row, typed_price);
        lines_.go_to(row, lines_.figures().quantity);
    });
}

void LineCommands::pick_barcode() {
    const int row = lines_.current_row();
    const bool has_goods = lines_.has_goods(row);
    pick("w_ware_stock_sptm_find", containing(lines_.item(row, has_goods ? "spmc" : "sptm").text()), "sptm",
         [this, row, has_goods] {
             // `has_goods` is the state from before the picker. Only a line that had no goods is
             // looked up by the barcode now in it.
             if (!has_goods) lines_.fill_by_barcode(row, lines_.item(row, "sptm").text());
             lines_.go_to(row, lines_.figures().quantity);
         });
}

void LineCommands::choose_sale_price() {
    choose_figure("w_commod_lsjchoose", [this] { lines_.offer_average_cost(lines_.current_row()); });
}

void LineCommands::choose_cost() {
    choose_figure("w_commod_cbjchoose", [] {});
}

void LineCommands::choose_figure(const QString& picker, const Handler& chosen) {
    const int row = lines_.current_row();
    // The line's name is the search key here, passed without percent signs, so a blank line has
    // nothing to search by.
    if (lines_.is_blank(row)) return refuse(row, "spmc", "请先把光标移到有商品的一行!");
    pick(picker, lines_.item(row, "spmc").text(), lines_.figures().price, chosen);
}

void LineCommands::scan() {
    lines_.drop_blank_lines();
    gstr_find.party_name = lines_.party();
    // Blank lines are gone by now, so with three filled lines `first` is 4, the first row a scan
    // can add.
    open_picker(window_, "w_sptm_query", {}, [this, first = lines_.row_count() + 1] {
        lines_.drop_blank_lines();
        // Counting down reads row_count() once. round_off may append a blank row, and an upward
        // loop would reach that row, fill it and append another.
        for (int row = lines_.row_count(); row >= first; --row) lines_.round_off(row);
        lines_.end_with_blank_line();
        lines_.go_to(lines_.row_count(), "spmc");
    });
}

void LineCommands::edit_barcodes() {
    if (!require_right(Right::barcode_right, "提示")) return;
    const Row line = lines_.current();
    const auto namesakes = books::goods_named(SQLCA, line.text("spmc"));
    if (namesakes.empty()) return refuse(line.index(), "spmc", "请先把光标移到商品目录中已有的商品上!");
    const auto same_number = std::ranges::find(namesakes, line.item("spbh"), &books::PickedGoods::spbh);
    // Of several goods with one name, the one with the line's spbh is preferred, else the first.
    // front() is valid because an empty result has returned above.
    const books::PickedGoods& goods = same_number == namesakes.end() ? namesakes.front() : *same_number;
    // The whole structure is replaced, so members not listed, such as party_name, lose what an
    // earlier search left there.
    gstr_find = {.goods_code = goods.spbh.text(),
                 .search_key = goods.spmc.text(),
                 .remark = line.text("mdmc"),
                 .unit = goods.spdw.text(),
                 .model = goods.ggxh.text(),
                 .category = goods.splb.text(),
                 .purchase_price = goods.spjj,
                 .colour = goods.spys.text()};
    lines_.setFocus();
    if (Window* barcodes = reopen_window("w_sptm_temp", lines_.types()))
        barcodes->when_closed(window_, [this, line] {
            if (line.text("sptm").isEmpty())
                lines_.set_item(line.index(), "sptm", books::barcode_of(SQLCA, line.item("spmc")));
        });
}

void LineCommands::insert_line() {
    const int row = lines_.current_row();
    lines_.go_to(lines_.is_blank(row) ? row : lines_.insert_row(row), "spmc");
}

void LineCommands::delete_line() {
    lines_.discard_row(lines_.current_row());
    lines_.end_with_blank_line();
    lines_.go_to(lines_.current_row(), "spmc");
}

}  // namespace ledgerbox
