// The barcodes of the goods item in `gstr_find`. The parameter says where the operator came from.
#include "books/catalogues/barcodes.h"
#include "finance/catalogues/barcode_entry.h"
#include "finance/globals.h"
#include "platform/ui/forms.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

// Barcodes already stored are loaded only when the parameter is exactly one of these words. With
// another parameter the window starts with just the entry row.
bool is_source_kind(const QString& parameter) {
    return QStringList{"货品目录", "期初库存", "进货", "仓库调拨", "损益调整", "成品入库"}.contains(
        parameter);
}

// The values stand in the order of the members of GoodsCopy. Most are of the same type, so
// swapping two would still compile and put them into the wrong columns.
books::GoodsCopy goods_in(const str_find& record) {
    // Keeps a text that was never set apart from an empty one: a null QString becomes a default
    // Value, while "" stays a text.
    const auto item = [](const QString& text) { return text.isNull() ? Value() : Value(text); };
    return {item(record.search_key), item(record.goods_code), item(record.unit),    item(record.colour),
            item(record.model),      item(record.category),   record.purchase_price};
}

// Shows the goods on the left and an entry list of their barcodes on the right. The goods are
// copied from gstr_find when the window is built, and saving writes that copy into the rows, so a
// later change of gstr_find does not reach them.
class GoodsBarcodesWindow : public Window {
public:
    explicit GoodsBarcodesWindow(const QString& name) : Window(name, "商品条形码", Kind::Dialog) {
        auto* halves = new QHBoxLayout;
        halves->setSpacing(20);
        body().addLayout(halves, 1);
        QFormLayout& record = add_form_to(*halves, 1);
        const auto add_value = [&](const QString& caption, const QString& control, const Value& value) {
            auto& label = make<QLabel>(control, value.text());
            // QLabel would otherwise guess the format, and a goods name such as <b>A</b> would
            // lose its tags on the screen.
            label.setTextFormat(Qt::PlainText);
            label.setWordWrap(true);
            record.addRow(caption + "：", &label);
        };
        add_value("商品名称", "st_9", goods_.spmc);
        add_value("类别", "st_8", goods_.splb);
        add_value("货号", "st_10", goods_.spbh);
        add_value("规格", "st_11", goods_.ggxh);
        add_value("颜色", "st_16", goods_.spys);
        add_value("单位", "st_12", goods_.spdw);
        if (!hides_cost()) add_value("进货价", "st_13", goods_.spjj);
        record.addRow("仓库：", &ddlb_1);
        halves->addWidget(&dw_1, 1);

        add_hint("st_15", "提示：扫描或输入条形码后按回车，接着录入下一个；清空一行即删除该条形码。");
        primary(add_button("cb_1", "保存(&S)", "save", [this] { wf_copy_barcodes(); }));
        resize(640, 420);
    }

private:
    void open() override {
        ddlb_1.set_items({gstr_find.remark});
        if (is_source_kind(parameter())) dw_1.retrieve(SQLCA, {goods_.spmc});
        // Comes after the retrieval, so that the row for new entries follows the barcodes already
        // stored.
        dw_1.append_entry_row();
        dw_1.setFocus();
        show_count();
    }

    void show_count() { st_14.setText(dw_1.count_text()); }

    void wf_copy_barcodes() {
        if (!dw_1.accept_text()) return;
        books::copy_goods_into_rows(dw_1, goods_);
        // Rows without a barcode, such as the entry row waiting for the next scan, must go before
        // the save or they would be stored too. This is also how clearing a line deletes its
        // barcode.
        books::delete_empty_barcodes(dw_1);
        // Closes only after a successful save; otherwise the window stays with its rows for
        // another try.
        if (try_save([this] { dw_1.save(SQLCA); }, "错误")) close();
    }

    const books::GoodsCopy goods_ = goods_in(gstr_find);
    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
    // The callback uses st_14, which is bound after this member, so it must not be called while
    // the BarcodeEntry is still being built.
    BarcodeEntry& dw_1 = make<BarcodeEntry>("dw_1", [this] { show_count(); });
    HintLine& st_14 = add_hint("st_14", {});
};

const WindowClass<GoodsBarcodesWindow> w_sptm_temp("w_sptm_temp");

}  // namespace
}  // namespace ledgerbox
