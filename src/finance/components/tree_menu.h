#pragma once

#include <QTreeWidget>
#include <functional>

namespace ledgerbox {

// A panel with the fixed tree of master-data sections, for a window to place.
class uo_treeview_menu : public QWidget {
public:
    explicit uo_treeview_menu(QWidget* parent = nullptr);

    QTreeWidget* const tv_1;
    // Raised after the selection has moved; the host reads it from tv_1.
    std::function<void()> ue_selectionchangend;
};

}  // namespace ledgerbox
