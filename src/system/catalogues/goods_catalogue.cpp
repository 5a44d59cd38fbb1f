/*
 * Shows the goods catalogue for editing in place or through a dialog that receives the current row
 * in gstr_find. Edits in the table wait until they are saved, and closing asks about them. Merging
 * goods of the same name saves the list first, works on the stored records and then reads them
 * again.
 */
#include "books/catalogues/goods.h"
#include "platform/ui/wait_window.h"
#include "system/catalogues/catalogue_window.h"

namespace ledgerbox {
namespace {

void hand_over(Row goods) {
    // Turns a null column into nullopt, so that a price nobody has entered stays different from a
    // price of 0.
    const auto figure = [&](const char* column) {
        return goods.item(column).is_null() ? std::nullopt : std::optional(goods.number(column));
    };
    gstr_find.search_key = goods.text("spmc");
    gstr_find.category = goods.text("splb");
    gstr_find.goods_code = goods.text("spbh");
    gstr_find.model = goods.text("ggxh");
    gstr_find.colour = goods.text("spys");
    gstr_find.unit = goods.text("spdw");
    gstr_find.remark = goods.text("demo");
    gstr_find.purchase_price = figure("spjj");
    gstr_find.sale_price1 = figure("spsj1");
    gstr_find.sale_price2 = figure("spsj2");
    gstr_find.sale_price3 = figure("spsj3");
    gstr_find.min_stock = figure("kcslmin");
    gstr_find.list_row = goods.index();
}

class GoodsCatalogue : public CatalogueWindow {
public:
    explicit GoodsCatalogue(const QString& name) : CatalogueWindow(name, books::goods_list()) {
        add_button("cb_1", "新增(&N)", "add", [this] {
            if (dw_1.accept_text()) reopen_window("w_spmc_temp", "商品名称新增");
        });
        add_button("cb_7", "修改(&M)", "edit", [this] { modify(); });
        add_delete_button("cb_2");
        primary(add_button("cb_3", "保存(&S)", "save", [this] { wf_save_goods(); }));
        add_find_button("cb_6");
        add_button("cb_5", "合并同名(&G)", "merge", [this] { wf_merge_duplicate_goods(); });
        add_print_button("cb_8");
        add_close_button("cb_4");
        add_hint(
            "st_1",
            "提示：双击一行，修改商品及其条形码，并可同时更新单据。直接在表格中修改或删除后，请按“保存”。")
            .blink();

        dw_1.on_double_click([this](Row) { modify(); });
    }

private:
    void open() override {
        apply_hide_cost();
        dw_1.retrieve(SQLCA);
        dw_1.setFocus();
    }

    // If the save fails the window stays, so that the edits are given up only by answering No.
    bool close_query() override {
        // Returning true lets the window close. Text that is not accepted keeps it open. Without
        // changes nothing is asked; with changes, No closes without saving, and Yes closes only if
        // the save succeeds.
        if (!dw_1.accept_text()) return false;
        return !dw_1.has_changes() || !ask("", "您所修改的信息尚未保存数据，是否保存?", Icon::Exclamation) ||
               wf_save_goods();
    }

    void modify() {
        // The text is accepted before the row is handed over, so that an edit still open in a cell
        // reaches the dialog as well.
        if (!dw_1.current() || !dw_1.accept_text()) return;
        hand_over(dw_1.current());
        reopen_window("w_spmc_temp", "商品名称修改");
    }

    bool wf_save_goods() { return renumber_and_save(); }

    void wf_merge_duplicate_goods() {
        const WaitWindow wait("正在清理重复商品名称,请稍候.....");
        // The merge belongs to the same unit of work as the save, so it sees the edits just made.
        // A name that still occurs twice afterwards is shown to the operator, one per run, and a
        // failed save reports none.
        if (save_and_tidy([] { books::merge_duplicate_goods(SQLCA); }))
            report_repeat("spmc", "商品目录中  %1  存在同名的重复信息，请手工删除重复信息。");
    }
};

const WindowClass<GoodsCatalogue> w_commod("w_commod");

}  // namespace
}  // namespace ledgerbox
