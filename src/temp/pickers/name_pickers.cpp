// The pickers that hand over one text: a party's name, or a barcode.
#include "books/entry/pick_lists.h"
#include "books/kinds.h"
#include "temp/pickers/picker.h"

namespace ledgerbox {
namespace {

class PartyPicker : public Picker {
public:
    explicit PartyPicker(const QString& name) : Picker(name, "选择往来单位", books::parties_to_pick()) {
        add_keyword_box("", "名称开头的字，回车查找");
        add_hint("st_1", "提示：用上下键选择，按回车或双击选用。").blink();
    }

private:
    bool write(Row chosen) override {
        // These windows take the name in the current row of a list. Only a window for which
        // callers_list() finds one belongs here, since the result is used at once.
        static const QStringList callers_with_lists = {"w_finance_income",          "w_finance_income_modify",
                                                       "w_finance_outlay",          "w_finance_outlay_modify",
                                                       "w_finance_income_setvalue", "w_report_cred_temp",
                                                       "w_report_debt_temp"};
        // Looked up before the cases part, because two of them write to a control of the caller
        // and not to a list.
        const Window* caller = find_window(caller_key());
        if (!caller) return false;
        const QString types = goods_kind_of_window(caller_key());
        if (callers_with_lists.contains(caller_key())) {
            DataWindow& list = *callers_list(caller_key());
            list.set_item(list.current_row(), "khmc", chosen.item("khmc"));
        } else if (!types.isEmpty() && types != books::opening_stock) {
            caller->control<LineEdit>(party_field)->setText(chosen.text("khmc"));
        } else if (caller_key() == u"w_khmc_temp") {
            caller->control<DropDown>("ddlb_2")->set_text(chosen.text("khmc"));
        } else {
            return false;
        }
        return true;
    }
};

// Unlike the goods picker it writes sptm alone and leaves the other fields of the line as they
// were.
class BarcodePicker : public Picker {
public:
    explicit BarcodePicker(const QString& name) : Picker(name, "选择条形码", books::barcodes_to_pick()) {
        add_hint("st_1", "提示：用上下键选择，按回车或双击，把条形码填入当前行。").blink();
    }

private:
    bool write(Row chosen) override {
        DataWindow* lines = callers_list(caller_key());
        // Both are required: a window that has a list but no goods kind is refused. Opening stock
        // is accepted here, unlike in PartyPicker.
        if (!lines || goods_kind_of_window(caller_key()).isEmpty()) return false;
        lines->set_item(lines->current_row(), "sptm", chosen.item("sptm"));
        return true;
    }
};

const WindowClass<PartyPicker> w_gysml_find("w_gysml_find");
const WindowClass<BarcodePicker> w_ware_stock_sptm_find("w_ware_stock_sptm_find");

}  // namespace
}  // namespace ledgerbox
