/*
 * Fills its one list through SQLCA when the window opens, and hands that list to the common export
 * when the button is pressed.
 */
#include "xls/export/windows/host_window.h"

#include "xls/export/n_cst_exporter.h"

namespace ledgerbox::xls {

HostWindow::HostWindow(const QString& name, ListDefinition (*list)())
    : Window(name, "导出到Excel", Kind::Page), dw_1(make<DataWindow>("dw_1", list())) {
    primary(add_button("cb_1", "导出(&E)", "export", [this] { wf_export(); }));
    add_close_button("cb_2");
    body().addWidget(&dw_1);
}

void HostWindow::open() { dw_1.retrieve(SQLCA); }

void HostWindow::wf_export() { export_to_chosen_file(dw_1); }

}  // namespace ledgerbox::xls
