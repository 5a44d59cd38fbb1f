/*
 * Edits the barcode list, whose rows also carry a copy of the attributes of their goods. Changing
 * a row looks its goods up by name and fills in the rest; if Enter on the name finds none, a
 * picker is opened with a search pattern in gstr_find. One button numbers and stores the list. The
 * other stores it, tidies the numbers in the database and then points to a repeated barcode.
 */
#include <QKeyEvent>

#include "books/catalogues/barcodes.h"
#include "books/catalogues/upkeep.h"
#include "books/names.h"
#include "system/catalogues/catalogue_window.h"

namespace ledgerbox {
namespace {

class BarcodeCatalogue : public CatalogueWindow {
public:
    explicit BarcodeCatalogue(const QString& name) : CatalogueWindow(name, books::barcode_list()) {
        add_button("cb_1", "新增(&N)", "add", [this] { append_row(); });
        add_delete_button("cb_2");
        primary(add_button("cb_3", "保存(&S)", "save", [this] { renumber_and_save(); }));
        add_button("cb_5", "保存并查重(&K)", "barcode", [this] { wf_save_barcodes(); });
        add_close_button("cb_4");
        add_hint("st_1",
                 "提示：输入商品名称的关键字后按回车，可以挑选商品。新增、修改和删除都要按“保存”才生效。")
            .blink();

        dw_1.on_item_changed([this](Row row, const QString&) { wf_lookup_goods_by_name(row); });
        dw_1.on_enter([this] { ue_enter(); });
    }

private:
    void open() override {
        apply_hide_cost();
        dw_1.set_choices("spmc", {books::dw_ware_stock_spmc(SQLCA)});
        dw_1.retrieve(SQLCA);
    }

    // Closing asks nothing here, so one Esc too many after the picker must not be taken for it.
    void keyPressEvent(QKeyEvent* event) override {
        // Only Escape with unsaved changes leads to the question. Answering No swallows the key
        // and the window stays; in the other cases the key goes on to Window.
        if (event->key() != Qt::Key_Escape || !dw_1.has_changes() ||
            ask("提示", "所做的修改尚未保存，是否放弃并关闭？", Icon::Exclamation))
            Window::keyPressEvent(event);
    }

    void append_row() {
        const int row = dw_1.insert_row();
        const Value none = books::no_attribute;
        // The name is left blank for the operator to type, the other texts start as
        // books::no_attribute and the price as a default Decimal.
        books::copy_goods_into_row(dw_1, row, {{}, none, none, none, none, none, Decimal()});
        dw_1.set_item(row, "idbh", row);
        dw_1.go_to(row, "spmc");
    }

    // Tells whether the name led to goods. If not, the row stays as it was typed.
    bool wf_lookup_goods_by_name(Row row) {
        const auto goods = books::only_goods_named(SQLCA, row.item("spmc"));
        if (goods) books::copy_goods_into_row(dw_1, row.index(), *goods);
        return goods.has_value();
    }

    // The cursor goes from the name to the barcode, so the picker still finds the same row current.
    void ue_enter() {
        const Row row = dw_1.current();
        if (!row) return;
        const QString pattern = u'%' + row.text("spmc") + u'%';
        // All of this is worked out before move_on changes the current column. The lookup comes
        // before the search, so a name that is found fills the row and never opens the picker. For
        // 茶 the pattern is %茶%, and the picker opens only if some goods match it.
        const bool picks = dw_1.current_column() == u"spmc" && !wf_lookup_goods_by_name(row) &&
                           books::has_goods_like(SQLCA, pattern);
        dw_1.move_on();
        if (!picks) return;
        gstr_find.search_key = pattern;
        reopen_window("w_ware_stock_spmc_find", class_name());
    }

    void wf_save_barcodes() {
        // The list has been read again by the time repeats are looked for, so the check covers the
        // stored records. A failed save skips it. A repeat is only shown; deleting it is left to
        // the operator.
        if (save_and_tidy([] { books::renumber_and_fill_gaps(SQLCA, "goods_barcode"); }))
            report_repeat("sptm", "条形码目录中  %1  存在重复条形码信息，请手工删除。");
    }
};

const WindowClass<BarcodeCatalogue> w_spmc_modify("w_spmc_modify");

}  // namespace
}  // namespace ledgerbox
