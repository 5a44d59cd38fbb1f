#include "platform/ui/data_window.h"
#include "platform/ui/window.h"
#include "xls/export/n_cst_exporter.h"

namespace ledgerbox::xls {
namespace {

ListDefinition party_directory() {
    return {.title = "往来单位",
            .query = "SELECT khmc, flag, linkman, tel, address FROM party",
            .columns = {text_column("khmc", "名称", 220), text_column("flag", "类别", 80),
                        text_column("linkman", "联系人", 90), text_column("tel", "电话", 130),
                        text_column("address", "地址", 240)},
            .sort = "khmc A"};
}

// One list and an export button: the export on its own. No command opens it.
class HostWindow : public Window {
public:
    explicit HostWindow(const QString& name) : Window(name, "导出到Excel", Kind::Page) {
        primary(add_button("cb_1", "导出(&E)", "export", [this] { wf_export(); }));
        add_close_button("cb_2");
        body().addWidget(&dw_1);
    }

private:
    void open() override { dw_1.retrieve(SQLCA); }
    void wf_export() { export_to_chosen_file(dw_1); }

    DataWindow& dw_1 = make<DataWindow>("dw_1", party_directory());
};

const WindowClass<HostWindow> w_xls("w_xls");

}  // namespace
}  // namespace ledgerbox::xls
