#include "books/kinds.h"
#include "books/names.h"
#include "finance/globals.h"
#include "temp/pickers/picker.h"

namespace ledgerbox {
namespace {

// Appends a line to a sale or a customer return for each barcode, and stays open for the next.
class ScanBox : public Window {
public:
    explicit ScanBox(const QString& name) : Window(name, "扫描条形码", Kind::Dialog) {
        sle_1.setPlaceholderText("扫描，或输入后按回车；按 Esc 结束");
        sle_1.setMinimumWidth(300);
        // An input method would take a scanner's keys for its own.
        sle_1.setAttribute(Qt::WA_InputMethodEnabled, false);
        add_form().addRow("条形码", &sle_1);
        add_close_button("cb_1", "完成(&C)");

        sle_1.on_enter([this] { scan(); });
        sle_1.on_modified([this](bool by_enter) {
            if (!by_enter) scan();
        });
    }

private:
    void scan() {
        const QString types = goods_kind_of_window(parameter());
        DataWindow* lines = callers_list(parameter());
        if (sle_1.text().isEmpty() || !lines || !is_sales_side(types)) return;
        const int row = lines->insert_row();
        lines->set_current_row(row);
        const auto goods = books::goods_with_barcode(SQLCA, sle_1.text());
        if (!goods) {
            message_box("", "没有找到符合条形码的商品信息！");
            sle_1.selectAll();  // or the next scan would be joined on to this one
            return;
        }
        write_goods(*lines, row, *goods);
        lines->set_item(row, "mdmc", books::main_warehouse);
        if (!write_sale_terms(*lines, row, types, gstr_find.party_name))
            write_usual_terms(*lines, row, types);
        lines->set_item(row, "xssl", types == books::sale ? 1 : -1);
        sle_1.setText({});
        sle_1.setFocus();
    }

    LineEdit& sle_1 = make<LineEdit>("sle_1");
};

const WindowClass<ScanBox> w_sptm_query("w_sptm_query");

}  // namespace
}  // namespace ledgerbox
