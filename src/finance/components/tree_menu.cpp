/*
 * Builds a panel around a tree whose items come from a constant table, and passes selection
 * changes on to the host. The constructor lays out the tree, fills and expands it, and only then
 * connects the signal. The tree belongs to the panel through Qt's parent relation, and the host
 * works with it directly.
 */
#include "finance/components/tree_menu.h"

#include <QVBoxLayout>

#include "platform/ui/messages.h"
#include "platform/ui/theme.h"

namespace ledgerbox {
namespace {

constexpr int row_height = 26;

struct Section {
    QString label;
    QStringList leaves;
};

// The order here is the order on screen. A label need not be unique: 系统导航 is both a section and
// its leaf, so a host that tells items apart by label must also look at the level.
const Section sections[] = {
    {"商品结构", {"经营方式", "管理方式", "商品单位"}},
    {"大中小类", {"大类", "中类", "小类"}},
    {"税率", {"合同税率表"}},
    {"分公司设置", {"分公司管理"}},
    {"系统导航", {"系统导航"}},
};

// A selected item is painted with the icon's Selected pixmap, which is white so that it stands out
// from a dark highlight.
QIcon item_picture(const QString& usual, const QString& selected) {
    QIcon picture = icon(usual);
    picture.addPixmap(icon_picture(selected, 16, Qt::white), QIcon::Selected);
    return picture;
}

QTreeWidgetItem* add_item(QTreeWidgetItem* parent, const QString& label, const QIcon& picture) {
    // Constructing an item with a parent also appends it there, and the tree then owns it.
    auto* item = new QTreeWidgetItem(parent, {label});
    item->setIcon(0, picture);
    item->setSizeHint(0, {0, row_height});
    return item;
}

void fill(QTreeWidget& tree) {
    const QIcon section_picture = item_picture("folder", "folder");
    const QIcon leaf_picture = item_picture("document", "ok");
    QTreeWidgetItem* root = add_item(tree.invisibleRootItem(), "菜单选项", item_picture("list", "list"));
    for (const auto& [label, leaves] : sections) {
        QTreeWidgetItem* section = add_item(root, label, section_picture);
        for (const QString& leaf : leaves) add_item(section, leaf, leaf_picture);
    }
}

}  // namespace

uo_treeview_menu::uo_treeview_menu(QWidget* parent) : QWidget(parent), tv_1(new QTreeWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(tv_1);
    setFocusProxy(tv_1);

    tv_1->setObjectName("tv_1");
    tv_1->setHeaderHidden(true);
    fill(*tv_1);
    tv_1->expandAll();
    // The callback is looked up at each change, so the host can set or replace it after
    // construction, and an unset one is skipped.
    connect(tv_1, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (ue_selectionchangend) guarded(ue_selectionchangend);
    });
}

}  // namespace ledgerbox
