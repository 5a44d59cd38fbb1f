/*
 * Adds or modifies one goods record together with its barcodes. open fills the drop-down lists,
 * then the fields, with defaults when adding and from gstr_find when modifying. Saving checks the
 * input, then the name where it is new, and store writes the catalogue row and the barcode rows
 * within one RecordDialog::save. The figures table drives the numeric fields throughout, from
 * building and loading to checking and storing.
 */
#include "books/catalogues/barcodes.h"
#include "books/catalogues/upkeep.h"
#include "books/names.h"
#include "finance/catalogues/barcode_entry.h"
#include "platform/ui/forms.h"
#include "platform/ui/input_limits.h"
#include "temp/records/record_dialog.h"

namespace ledgerbox {
namespace {

constexpr auto name_tip =
    "提示：建议商品名称由品名+规格或货号组成，规格、进货价、销售价有差异的同名商品应区分开商品名称。"
    "输入商品名称关键字可快速查询，新商品名称直接填写，保存后更新下拉选项表。";
constexpr auto number_tip =
    "提示：如果使用货号开单功能，请保持唯一对应原则，即：一个货号仅对应一个商品名称。";
constexpr auto unit_tip = "提示：此栏填写单品计量单位，例如：个、只、盒。新计量单位直接填写。";
constexpr auto cost_tip =
    "提示：此栏填写商品最新进货价格，可由进货单自动更新。\n"
    "销售单中成本价一栏就是指最新进货价，可以通过用户操作权限设置是否允许查询成本价。";
constexpr auto price_tip = "提示：此栏填写商品零售价格，销售开单时可以选择预先设定的销售价格。";
constexpr auto barcode_tip =
    "提示：如果使用条形码开单功能，请保持条形码唯一，一个条形码仅对应一个商品名称。\n按Del键删除一行条形码，";

// Ties a numeric field to its catalogue column and to the member of gstr_find that brings its
// value in. Handlers keep references to these entries and go_past steps from one to the next by
// address, so a Figure passed to it must be an element of figures, not a copy.
struct Figure {
    const char* control;
    const char* column;
    std::optional<Decimal> str_find::*handed_in;
    const char* caption;
    const char* tip;
};

// In the order in which Enter goes through them.
constexpr Figure figures[] = {
    {"sle_2", "spjj", &str_find::purchase_price, "进货价", cost_tip},
    {"sle_3", "spsj1", &str_find::sale_price1, "零售价1", price_tip},
    {"sle_4", "spsj2", &str_find::sale_price2, "零售价2", price_tip},
    {"sle_5", "spsj3", &str_find::sale_price3, "零售价3", price_tip},
    {"sle_6", "kcslmin", &str_find::min_stock, "库存下限", "提示：此栏填写商品最低库存警示下限。"},
};
// Found by position, so the purchase price must stay the first entry. The hiding of the cost and
// entered_goods both rely on it.
constexpr const Figure& purchase_price = figures[0];

class GoodsDialog : public RecordDialog {
public:
    explicit GoodsDialog(const QString& name) : RecordDialog(name, {"商品名称", "w_commod", "st_14"}) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(20);
        body().addLayout(columns);
        add_description(add_form_to(*columns, 4));
        add_figures(add_form_to(*columns, 3));
        columns->addWidget(&dw_1, 4);
        resize(900, 420);

        const auto show_barcode_tip = [this] { show_tip(barcode_tip + dw_1.count_text()); };
        on_focus(dw_1, show_barcode_tip);
        // A click in a list that already has the focus does not count as entering it, so on_focus
        // alone would leave an older tip standing.
        dw_1.on_click([=](Row) { show_barcode_tip(); });
    }

private:
    void add_description(QFormLayout& form) {
        add_field(form, "商品名称", ddlb_3, name_tip);
        add_field(form, "类别", ddlb_1);
        add_field(form, "货号", sle_7, number_tip);
        add_field(form, "规格", sle_8);
        add_field(form, "颜色", sle_9);
        add_field(form, "单位", ddlb_5, unit_tip);
        add_field(form, "备注", sle_1);
    }

    void add_figures(QFormLayout& form) {
        add_field(form, "成本算法", ddlb_6);
        for (const Figure& figure : figures) {
            auto& field = make<LineEdit>(figure.control);
            field.setAlignment(Qt::AlignRight);
            field.on_modified([this, &figure](bool by_enter) {
                // When the edit ends in another way than by Enter, the focus is left where the
                // operator put it.
                if (by_enter) go_past(figure);
            });
            QLabel& label = add_field(form, figure.caption, field, figure.tip);
            // Compared by address. Only the purchase price can be hidden, and its field still
            // holds the value, which entered goes on reading.
            if (&figure != &purchase_price) continue;
            label.setObjectName("st_9");
            form.setRowVisible(&field, !hides_cost());
        }
    }

    void go_past(const Figure& figure) {
        // Enter in sle_2 leads to sle_3. After sle_6 the pointer equals the end of the table, is
        // not dereferenced, and the save button gets the focus.
        const Figure* next = &figure + 1;
        if (next == std::end(figures)) return cb_1.setFocus();
        edit(*next).setFocus();
        edit(*next).selectAll();
    }

    void open() override {
        ddlb_1.set_items(books::dw_ware_stock_splb(SQLCA));
        ddlb_3.set_items(books::dw_ware_stock_spmc(SQLCA));
        ddlb_5.set_items(books::dw_stock_ggdw(SQLCA));
        ddlb_6.set_items({books::weighted_average});
        if (is_adding()) show_defaults();
        if (is_modifying()) show_record(gstr_find);
        // Follows show_record, whose retrieve loads the stored barcodes, so that the entry row
        // stands after them.
        dw_1.append_entry_row();
        ddlb_3.setFocus();
        show_tip(name_tip);
    }

    void show_defaults() {
        for (DropDown* list : {&ddlb_1, &ddlb_5}) list->set_text(books::no_attribute);
        for (LineEdit* field : {&sle_7, &sle_8, &sle_9}) field->setText(books::no_attribute);
        for (const Figure& figure : figures) edit(figure).setText("0.00");
    }

    void show_record(const str_find& record) {
        row_ = record.list_row;
        // Read from the catalogue row, not from search_key. It decides later whether the name was
        // changed, and it selects the barcodes and the documents that belong to the record.
        old_name_ = catalogue().item(row_, "spmc");
        ddlb_3.set_text(record.search_key);
        ddlb_1.set_text(record.category);
        ddlb_5.set_text(record.unit);
        sle_7.setText(record.goods_code);
        sle_8.setText(record.model);
        sle_9.setText(record.colour);
        sle_1.setText(record.remark);
        for (const Figure& figure : figures) edit(figure).setText(Value(record.*figure.handed_in).text());
        dw_1.retrieve(SQLCA, {old_name_});
    }

    LineEdit& edit(const Figure& figure) const { return *control<LineEdit>(figure.control); }

    Decimal entered(const Figure& figure) const {
        // Text that cannot be parsed counts as 0. Rounding happens here, so the check in
        // accept_input and the value in store are the same figure.
        return Decimal::parse(edit(figure).text()).value_or(0).rounded(Decimal::stored_places);
    }

    // Otherwise the operator has been told what is wrong, and the cursor is there. A hidden price is
    // stored as it came, since the operator can neither see nor mend it.
    bool accept_input() {
        for (const Figure& figure : figures) {
            const char* fault = typed_figure_fault(entered(figure), false);
            if (!fault || edit(figure).isHidden()) continue;
            message_box("提示", QString("“%1”").arg(figure.caption) + fault, Icon::Exclamation);
            edit(figure).setFocus();
            edit(figure).selectAll();
            return false;
        }
        // An edit still open in the barcode list has to be accepted before store copies and saves
        // its rows.
        return dw_1.accept_text();
    }

    books::GoodsCopy entered_goods() const {
        // Filled by position: name, goods code, unit, colour, model, category, purchase price. A
        // change to the members of books::GoodsCopy must be followed here.
        return {ddlb_3.text(), sle_7.text(),  ddlb_5.text(),          sle_9.text(),
                sle_8.text(),  ddlb_1.text(), entered(purchase_price)};
    }

    bool is_new_name_free() const {
        return is_name_free([this] { return books::has_goods_named(SQLCA, ddlb_3.text()); },
                            "商品目录已经存在相同商品名称，请勿重复添加！");
    }

    void add_record() override {
        if (!accept_input() || !is_new_name_free()) return;
        // The row is inserted inside the save, so that a failure takes it out of the list again.
        save([this](DataWindow& goods) { store(goods, goods.insert_row()); });
    }

    void modify_record() override {
        const bool renamed = !old_name_.is_null() && old_name_ != ddlb_3.text();
        // An unchanged name must skip the check, because the record itself already bears it and
        // would be refused as a duplicate.
        if (!accept_input() || (renamed && !is_new_name_free())) return;
        const QString question = renamed ? "商品名称被修改，是否同时更新往来账务单据中的商品信息?"
                                         : "如果修改了商品信息请选择下列更新方式：";
        // Asked before the save begins, so that no half-done work waits for the operator's answer.
        const bool in_documents =
            ask("", question + "\r选‘是’更新所有单据；选‘否’仅更新商品目录。", Icon::Exclamation);
        save([&](DataWindow& goods) {
            // Documents and catalogue change within one save, so a failure leaves neither of them
            // changed alone.
            if (in_documents) books::carry_goods_into_documents(SQLCA, old_name_, entered_goods());
            store(goods, row_);
        });
    }

    void store(DataWindow& goods, int row) {
        // Taken once, so that the catalogue row and the barcode rows get the same values.
        const books::GoodsCopy copy = entered_goods();
        books::copy_goods_into_row(goods, row, copy);
        for (const Figure& figure : figures) goods.set_item(row, figure.column, entered(figure));
        goods.set_item(row, "cbjflag", ddlb_6.text());
        goods.set_item(row, "demo", sle_1.text());
        goods.set_item(row, "idbh", row);
        goods.save(SQLCA);

        // RecordDialog::save covers only the catalogue's list, so the barcode list needs its own
        // restore point, set before its rows change. Empty rows are deleted before the copy, which
        // would otherwise fill them in.
        dw_1.restore_on_rollback(SQLCA);
        books::delete_empty_barcodes(dw_1);
        books::copy_goods_into_rows(dw_1, copy);
        dw_1.save(SQLCA);

        // Read after the save and before the retrieve. The record is then found by its id, since
        // it may come back at another row number.
        const QString saved = "id = " + goods.item(row, "id").text();
        goods.retrieve(SQLCA);
        goods.set_current_row(goods.find_row(saved));
    }

    // The catalogue row that modify_record stores into. show_record sets it; adding uses the row
    // that insert_row returns.
    int row_ = 0;
    Value old_name_;  // null for a record without a name
    DropDown& ddlb_3 = make<DropDown>("ddlb_3", DropDown::Kind::Free);
    DropDown& ddlb_1 = make<DropDown>("ddlb_1", DropDown::Kind::Free);
    DropDown& ddlb_5 = make<DropDown>("ddlb_5", DropDown::Kind::Free);
    DropDown& ddlb_6 = make<DropDown>("ddlb_6");
    LineEdit& sle_7 = make<LineEdit>("sle_7");
    LineEdit& sle_8 = make<LineEdit>("sle_8");
    LineEdit& sle_9 = make<LineEdit>("sle_9");
    LineEdit& sle_1 = make<LineEdit>("sle_1");
    // The handler refers to dw_1 itself, so it may run only after this member is bound.
    BarcodeEntry& dw_1 = make<BarcodeEntry>("dw_1", [this] { show_tip(dw_1.count_text()); });
};

const WindowClass<GoodsDialog> w_spmc_temp("w_spmc_temp");

}  // namespace
}  // namespace ledgerbox
