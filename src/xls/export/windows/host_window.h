#pragma once

#include "platform/ui/data_window.h"
#include "platform/ui/window.h"

namespace ledgerbox::xls {

// One list and an export button: the export on its own. Whoever registers it names the list, whose query
// takes no arguments.
class HostWindow : public Window {
public:
    HostWindow(const QString& name, ListDefinition (*list)());

private:
    void open() override;
    void wf_export();

    DataWindow& dw_1;
};

}  // namespace ledgerbox::xls
