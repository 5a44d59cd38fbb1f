/*
 * Lets the user choose goods and copies them into the current row of the list in the window that
 * asked. goods_in() gathers the chosen row into one value, and GoodsPicker::write() hands it to
 * the filler that suits the caller. The fillers differ in how much they write, from the five
 * fields of a barcode record to a full goods record with its terms. A document line on the sales
 * side also depends on gstr_find, which the caller must have set beforehand.
 */
#include "books/entry/pick_lists.h"
#include "books/kinds.h"
#include "finance/globals.h"
#include "temp/pickers/picker.h"

namespace ledgerbox {
namespace {

// The barcode is not in the chosen row but is looked up by spmc, so every call goes through SQLCA.
books::PickedGoods goods_in(Row row) {
    return {row.item("spbh"), row.item("spmc"),  books::barcode_of(SQLCA, row.item("spmc")),
            row.item("spdw"), row.item("spys"),  row.item("ggxh"),
            row.item("splb"), row.number("spjj")};
}

// The party is the caller's reading of its party field, which it leaves in gstr_find.
void fill_document_line(DataStore& lines, const QString& types, const books::PickedGoods& goods) {
    const int row = lines.current_row();
    write_goods(lines, row, goods);
    // Sales kinds get their terms for the party from write_sale_terms; for the others spjj comes
    // straight from the chosen goods.
    if (is_sales_side(types))
        write_sale_terms(lines, row, types, gstr_find.party_name);
    else
        lines.set_item(row, "spjj", goods.spjj);
}

// A column that the list lacks is passed over, so lists with different columns can share one
// filler.
void write_items(DataStore& list, std::initializer_list<std::pair<const char*, Value>> items) {
    for (const auto& [column, value] : items)
        if (list.has_column(column)) list.set_item(list.current_row(), column, value);
}

// The barcode that is being entered stays.
void fill_barcode_record(DataStore& list, const books::PickedGoods& goods) {
    write_items(list, {{"spbh", goods.spbh},
                       {"spmc", goods.spmc},
                       {"spdw", goods.spdw},
                       {"spys", goods.spys},
                       {"ggxh", goods.ggxh}});
}

void fill_goods_record(DataStore& list, const books::PickedGoods& goods) {
    const books::GoodsTerms terms = books::goods_terms(SQLCA, goods.spmc);
    // Writes the five fields that both records share; sptm, which that filler leaves alone, is
    // added below.
    fill_barcode_record(list, goods);
    write_items(list, {{"sptm", goods.sptm},
                       {"splb", goods.splb},
                       {"spjj", goods.spjj},
                       {"spsj1", terms.spsj1},
                       {"spsj2", terms.spsj2},
                       {"spsj3", terms.spsj3},
                       {"cbjflag", terms.cbjflag},
                       {"demo", terms.demo}});
}

class GoodsPicker : public Picker {
public:
    explicit GoodsPicker(const QString& name) : Picker(name, "选择商品", books::goods_to_pick()) {
        add_keyword_box("%", "名称中的字，回车查找");
        add_hint("st_1", "提示：用上下键选择，按回车或双击，把商品填入当前行。").blink();
        dw_1.set_visible("spjj", !hides_cost());
    }

private:
    // A line's amount is left to its window, which works it out after every change.
    bool write(Row chosen) override {
        DataWindow* list = callers_list(caller_key());
        if (!list) return false;
        // Document windows are recognised by their kind, the two record windows by name. The goods
        // are read only once a branch has matched, so a refused caller costs no lookup and is left
        // unchanged.
        if (const QString types = goods_kind_of_window(caller_key()); !types.isEmpty())
            fill_document_line(*list, types, goods_in(chosen));
        else if (caller_key() == u"w_commod")
            fill_goods_record(*list, goods_in(chosen));
        else if (caller_key() == u"w_spmc_modify")
            fill_barcode_record(*list, goods_in(chosen));
        else
            return false;
        return true;
    }
};

const WindowClass<GoodsPicker> w_ware_stock_spmc_find("w_ware_stock_spmc_find");

}  // namespace
}  // namespace ledgerbox
