/*
 * Lists the parties, narrowed by kind if wished, and opens the dialog in which they are added or
 * changed. The current row travels to that dialog in gstr_find. The filter works on the rows
 * loaded at opening, so changing the kind does not query the database.
 */
#include "books/catalogues/parties.h"
#include "books/names.h"
#include "system/catalogues/catalogue_window.h"

namespace ledgerbox {
namespace {

// Must differ from the kinds offered beside it, because wf_filter_directory_kind compares the text
// of the box with it to decide whether to filter at all.
constexpr auto every_kind = "显示全部";

// gstr_find is shared with the goods windows, so some values travel in fields named for something
// else: the kind (flag) in goods_code, the address in search_key, the tax column in unit. Whoever
// reads them has to use the same pairs.
void hand_over(Row party) {
    gstr_find.party_name = party.text("khmc");
    gstr_find.goods_code = party.text("flag");
    gstr_find.search_key = party.text("address");
    gstr_find.remark = party.text("tel");
    gstr_find.category = party.text("fax");
    gstr_find.contact = party.text("linkman");
    gstr_find.colour = party.text("bank");
    gstr_find.unit = party.text("tax");
    gstr_find.model = party.text("demo");
}

// It has no save of its own: the party dialog stores the list.
class PartyDirectory : public CatalogueWindow {
public:
    explicit PartyDirectory(const QString& name) : CatalogueWindow(name, books::party_list()) {
        add_criterion("类别", ddlb_1);
        primary(add_button("cb_5", "新增(&N)", "add", [] { reopen_window("w_khmc_temp", "客户资料新增"); }));
        add_button("cb_1", "修改(&M)", "edit", [this] { modify(); });
        add_delete_button("cb_2");
        add_find_button("cb_6");
        add_print_button("cb_7");
        add_close_button("cb_4");
        add_hint("st_1",
                 "提示：双击一行可以修改。删除要等下一次“新增”或“修改”保存时才生效；在此之前关闭本窗口，删除"
                 "即作废。")
            .blink();

        ddlb_1.set_items({every_kind, books::customer, books::supplier, books::income_or_expense_item});
        ddlb_1.on_selected([this] { wf_filter_directory_kind(); });
        dw_1.on_double_click([this](Row) { modify(); });
    }

private:
    void open() override {
        dw_1.retrieve(SQLCA);
        dw_1.setFocus();
    }

    void wf_filter_directory_kind() {
        const bool all = ddlb_1.text() == every_kind;
        // An empty expression takes the filter off. The caption is cleared with it, so that a
        // printed list does not name a kind it is no longer limited to.
        dw_1.filter(all ? QString() : "flag = " + quoted(ddlb_1.text()));
        dw_1.set_text(period_text, all ? QString() : "类别：" + ddlb_1.text());
    }

    void modify() {
        // There may be no current row, for instance when the list is empty; gstr_find is then left
        // alone and no dialog opens.
        if (!dw_1.current()) return;
        hand_over(dw_1.current());
        reopen_window("w_khmc_temp", "客户资料修改");
    }

    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
};

const WindowClass<PartyDirectory> w_gysml_modify("w_gysml_modify");

}  // namespace
}  // namespace ledgerbox
