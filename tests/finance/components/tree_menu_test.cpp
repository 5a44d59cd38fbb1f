/*
 * Checks the menu tree for its opening state and for the callback that tells the host of a new
 * selection. The selection is driven by mouse and key events on a shown widget, with the callback
 * recording what is selected at that moment.
 */
#include "finance/components/tree_menu.h"

#include <gtest/gtest.h>

#include <QTest>

#include "support/printers.h"

namespace ledgerbox {
namespace {

// The entry and, in brackets, the entries that show below it.
QString outline(const QTreeWidgetItem& item) {
    // A collapsed entry prints without brackets, so the expected text also proves that the
    // branches are open.
    if (!item.isExpanded() || item.childCount() == 0) return item.text(0);
    QStringList children;
    for (int index = 0; index < item.childCount(); ++index) children << outline(*item.child(index));
    return item.text(0) + "(" + children.join(' ') + ")";
}

TEST(TreeMenu, OpensWithEveryEntryShowing) {
    const uo_treeview_menu menu;
    ASSERT_EQ(menu.tv_1->topLevelItemCount(), 1);
    EXPECT_EQ(outline(*menu.tv_1->topLevelItem(0)),
              "菜单选项(商品结构(经营方式 管理方式 商品单位) 大中小类(大类 中类 小类) 税率(合同税率表) "
              "分公司设置(分公司管理) 系统导航(系统导航))");
}

TEST(TreeMenu, TellsItsHostOfEachChangeOfSelection) {
    uo_treeview_menu menu;
    menu.resize(200, 600);
    menu.show();
    QTreeWidget& tree = *menu.tv_1;
    const auto click = [&](QTreeWidgetItem* item) {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    };
    QTreeWidgetItem* root = tree.topLevelItem(0);
    click(root);
    EXPECT_TRUE(root->isSelected());

    QList<QTreeWidgetItem*> seen;
    menu.ue_selectionchangend = [&] { seen << tree.selectedItems(); };
    QTreeWidgetItem* section = root->child(4);
    click(section);
    // The second click changes nothing and must not be reported. The Down key then moves to the
    // section's first child, which makes two reports in all.
    click(section);
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(seen, (QList{section, section->child(0)}));
}

}  // namespace
}  // namespace ledgerbox
