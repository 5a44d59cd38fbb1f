/*
 * Offers sale prices or purchase costs and writes the chosen one into the current line of the
 * caller's list. PriceChoice closes itself with a message when the search finds nothing. Otherwise
 * a choice goes through write, which gets the list and the kind of document from the caller key,
 * and on to the derived class's write_price.
 */
#include "books/entry/pick_lists.h"
#include "books/kinds.h"
#include "temp/pickers/picker.h"

namespace ledgerbox {
namespace {

// A picker that has nothing to offer without rows, and that closes after a choice whoever called it.
class PriceChoice : public Picker {
protected:
    PriceChoice(const QString& name, const QString& title, ListDefinition list, const QString& none_found)
        : Picker(name, title, std::move(list)), none_found_(none_found) {}

    virtual void write_price(DataStore& lines, const QString& types, Row chosen) = 0;

private:
    void open() override {
        Picker::open();
        if (dw_1.row_count() > 0) return;
        message_box("", none_found_);
        close();
    }

    bool write(Row chosen) override {
        // If the caller's list is gone the choice is dropped, and the true below still closes the
        // dialog.
        if (DataWindow* lines = callers_list(caller_key()))
            write_price(*lines, goods_kind_of_window(caller_key()), chosen);
        return true;
    }

    const QString none_found_;
};

// The price is the one that the cursor is in. Only the three prices can take it.
class SalePriceChoice : public PriceChoice {
public:
    explicit SalePriceChoice(const QString& name)
        : PriceChoice(name, "选择售价", books::sale_prices_to_pick(),
                      "商品目录中没有找到符合条件的商品信息！") {
        resize(width(), 260);
        add_hint("st_1", "提示：双击一个售价；或按回车移到它上面，再按 Alt+S。");
    }

private:
    void write_price(DataStore& lines, const QString& types, Row chosen) override {
        if (is_sales_side(types))
            lines.set_item(lines.current_row(), "spsj", chosen.number(dw_1.current_column()));
    }
};

class CostChoice : public PriceChoice {
public:
    explicit CostChoice(const QString& name)
        : PriceChoice(name, "选择进价", books::costs_to_pick(), "没有找到符合条件的进货记录！") {
        add_hint("st_1", "提示：双击一条进货记录，或选中后按 Alt+S，采用它的进价。").blink();
        // Enter only moves to the button, so taking a cost needs a further key.
        dw_1.on_enter([this] { control<QPushButton>("cb_1")->setFocus(); });
    }

private:
    void write_price(DataStore& lines, const QString& types, Row chosen) override {
        const Decimal price = chosen.number("spjj");
        // On the sales side any kind but a sale stores the cost negated: 12.50 becomes -12.50. A
        // supplier return takes it as it is, into spjj, and other kinds change nothing.
        if (is_sales_side(types))
            lines.set_item(lines.current_row(), "xscb", types == books::sale ? price : -price);
        else if (types == books::supplier_return)
            lines.set_item(lines.current_row(), "spjj", price);
    }
};

const WindowClass<SalePriceChoice> w_commod_lsjchoose("w_commod_lsjchoose");
const WindowClass<CostChoice> w_commod_cbjchoose("w_commod_cbjchoose");

}  // namespace
}  // namespace ledgerbox
