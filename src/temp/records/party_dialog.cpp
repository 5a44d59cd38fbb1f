/*
 * Adds or modifies one party: its kind, its name and the texts listed in details. When modifying,
 * open fills the fields from gstr_find. Picking a name loads the stored texts of that party, and
 * Enter on a typed keyword passes a pattern to the window w_gysml_find. Saving runs through
 * RecordDialog::save, where a new name can also be carried into the documents and can merge the
 * record into another one.
 */
#include "books/catalogues/parties.h"
#include "books/names.h"
#include "temp/records/record_dialog.h"

namespace ledgerbox {
namespace {

constexpr auto name_tip = "提示：输入客户名称关键字可快速查询，新客户名称直接填写。";

// Ties a text field to its column and to the member of gstr_find that brings its text in. Those
// members are borrowed, and their names do not fit: the address arrives in search_key and the
// telephone in remark. Whoever opens this dialog must fill them in the same way.
struct Detail {
    const char* control;
    const char* column;
    QString str_find::*handed_in;
    const char* caption;
    const char* tip;
};

constexpr Detail details[] = {
    {"sle_1", "address", &str_find::search_key, "联系地址", "提示：此栏填写联系地址。"},
    {"sle_2", "linkman", &str_find::contact, "联系人", "提示：此栏填写联系人。"},
    {"sle_3", "tel", &str_find::remark, "联系电话", "提示：此栏填写联系电话。"},
    {"sle_4", "fax", &str_find::category, "传真", "提示：此栏填写传真电话。"},
    {"sle_5", "tax", &str_find::unit, "税号", "提示：此栏填写税号。"},
    {"sle_6", "bank", &str_find::colour, "开户银行", "提示：此栏填写开户银行。"},
    {"sle_7", "demo", &str_find::model, "备注", "提示：备注栏。"},
};

class PartyDialog : public RecordDialog {
public:
    explicit PartyDialog(const QString& name) : RecordDialog(name, {"客户资料", "w_gysml_modify", "st_10"}) {
        QFormLayout& form = add_form();
        add_field(form, "类别", ddlb_1);
        add_field(form, "单位名称", ddlb_2, name_tip);
        for (const Detail& detail : details)
            add_field(form, detail.caption, make<LineEdit>(detail.control), detail.tip);
        setMinimumWidth(520);

        ddlb_1.set_items({books::customer, books::supplier, books::income_or_expense_item});
        ddlb_2.on_selected([this] { load_chosen_party(); });
        ddlb_2.on_enter([this] { look_up_keyword(); });
        // Qt takes leaving a typed name for choosing it, which would overwrite the other fields.
        disconnect(ddlb_2.lineEdit(), &QLineEdit::editingFinished, &ddlb_2, nullptr);
    }

private:
    void open() override {
        ddlb_2.set_items(books::dw_clientml(SQLCA));
        // Adding starts with a supplier. When modifying, the kind arrives in goods_code.
        show_kind(is_adding() ? books::supplier : is_modifying() ? gstr_find.goods_code : QString());
        if (is_modifying()) {
            old_name_ = gstr_find.party_name;
            ddlb_2.set_text(old_name_);
            for (const Detail& detail : details) edit(detail).setText(gstr_find.*detail.handed_in);
        }
        ddlb_2.setFocus();
        show_tip(name_tip);
    }

    LineEdit& edit(const Detail& detail) const { return *control<LineEdit>(detail.control); }

    // A stored kind that is none of the three survives a save.
    void show_kind(const QString& flag) {
        if (!flag.isEmpty() && ddlb_1.findText(flag) < 0) ddlb_1.addItem(flag);
        ddlb_1.set_text(flag);
    }

    void load_chosen_party() {
        DataStore found(books::party_list());
        // With no match, or with several parties of one name, there is no single record to load,
        // so the fields keep their contents.
        if (books::retrieve_parties_named(SQLCA, found, ddlb_2.text()) != 1) return;
        show_kind(found.row(1).text("flag"));
        for (const Detail& detail : details) edit(detail).setText(found.row(1).text(detail.column));
    }

    // Enter on a name that was picked, or already looked up, moves on.
    void look_up_keyword() {
        // An empty box does not move on: its pattern "%%" fits any name.
        if (!ddlb_2.lineEdit()->isModified() && !ddlb_2.text().isEmpty()) return void(focusNextChild());
        // Cleared before the search, so that a second Enter on the same name moves on even when
        // nothing was found.
        ddlb_2.lineEdit()->setModified(false);
        const QString pattern = u'%' + ddlb_2.text() + u'%';
        if (!books::has_party_like(SQLCA, pattern)) return;
        // The keyword ab is handed over as "%ab%", before the window opens. open has already read
        // the address that came in this member, so it is free for reuse.
        gstr_find.search_key = pattern;
        reopen_window("w_gysml_find", class_name());
    }

    void add_record() override {
        if (!is_name_free([this] { return books::count_parties_named(SQLCA, ddlb_2.text()) > 0; },
                          "客户资料目录已经存在相同单位名称，请勿重复添加！"))
            return;
        save([this](DataWindow& parties) {
            // store_in_current_row writes wherever the list's cursor is, so the new row must be
            // made current first.
            parties.set_current_row(parties.insert_row());
            store_in_current_row(parties);
        });
    }

    void modify_record() override {
        const QString name = ddlb_2.text();
        // old_name_ is plain text and can't tell a null name from an empty one, so the list is
        // asked. A null name counts as renamed.
        const bool renamed = name != old_name_ || catalogue().current().item("khmc").is_null();
        const bool in_documents = renamed && ask("",
                                                 "单位名称被修改，是否更新全部单据中的单位名称?"
                                                 "\r选‘是’更新所有单据；选‘否’仅更新客户资料目录。",
                                                 Icon::Exclamation);
        save([&](DataWindow& parties) {
            if (in_documents) books::rename_party_in_documents(SQLCA, old_name_, name);
            store_in_current_row(parties);
            // Counted only now that waiting removals are stored: the record merges into one that stays.
            if (!renamed || books::count_parties_named(SQLCA, name) < 2) return;
            // The record has just been stored and counts itself: 1 means that the name is its own,
            // 2 that another party bears it too. This row then goes, and the cursor moves to one
            // with that name.
            parties.delete_row(parties.current_row());
            parties.save(SQLCA);
            parties.set_current_row(parties.find_row("khmc = " + quoted(name)));
        });
    }

    // The caller must have made the record current. modify_record relies on the list's cursor
    // still being on the row that is being modified.
    void store_in_current_row(DataWindow& parties) const {
        const int row = parties.current_row();
        parties.set_item(row, "flag", ddlb_1.text());
        parties.set_item(row, "khmc", ddlb_2.text());
        for (const Detail& detail : details) parties.set_item(row, detail.column, edit(detail).text());
        parties.save(SQLCA);
    }

    QString old_name_;
    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
    DropDown& ddlb_2 = make<DropDown>("ddlb_2", DropDown::Kind::Free);
};

const WindowClass<PartyDialog> w_khmc_temp("w_khmc_temp");

}  // namespace
}  // namespace ledgerbox
