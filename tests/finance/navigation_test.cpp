/*
 * Walks a table of menu commands and checks that one right decides whether a command opens its
 * window or is refused in its own words. routes_to turns a table row into the ways a user can
 * choose the command, and the tests run each of them. The rights lie in the global gstr_user,
 * which the tests rewrite before each command. The other tests cover the entries that need no
 * right, and the panel's borders and hover sound.
 */
#include <QTest>

#include "finance/navigation/navigation_panel.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

using enum Right;

struct Command {
    QString item;
    Right right;
    QString window;
    QString refused;  // between "您没有" and "权限!"
    // 0 means that the panel has no picture for the command and only the menu is tried; 4 stands
    // for p_4 and t_4.
    int picture = 0;
};

// The wording belongs to the command and not to its right: stock_query_right is refused in two
// different ways below. Several commands may also share a right, as m_4201 and m_4202 do.
const Command commands[] = {
    {"m_301", opening_balance_right, "w_ware_stock_setvalue", "期初建账操作"},
    {"m_309", opening_balance_right, "w_finance_income_setvalue", "期初建账操作"},
    {"m_305", opening_balance_right, "w_report_cred_temp", "期初建账操作"},
    {"m_3030", opening_balance_right, "w_report_debt_temp", "期初建账操作"},
    {"m_306", party_directory_right, "w_gysml_modify", "客户资料操作"},
    {"m_302", goods_catalogue_right, "w_commod", "商品目录操作"},
    {"m_303", barcode_right, "w_spmc_modify", "条形码操作"},
    {"m_初始化数据库", system_maintenance_right, "w_system", "初始化数据库"},
    {"m_4131", purchase_right, "w_ware_stock", "采购进货操作", 1},
    {"m_4132", supplier_return_right, "w_ware_stock_reback", "库存退货操作"},
    {"m_4141", sales_right, "w_ware_sales", "商品销售操作", 2},
    {"m_4142", customer_return_right, "w_ware_sales_reback", "顾客退货操作"},
    {"m_415", cash_income_right, "w_finance_income", "现金收入操作", 3},
    {"m_416", cash_outlay_right, "w_finance_outlay", "现金支出操作", 4},
    {"m_417", document_modify_right, "w_report_in_ex", "单据修改操作", 8},
    {"m_4201", purchase_detail_query_right, "w_ware_stock_query_dj", "进货明细表查询"},
    {"m_4202", purchase_detail_query_right, "w_ware_stock_query", "进货明细表查询"},
    {"m_4204", return_detail_query_right, "w_ware_stock_reback_dj", "退货明细表查询"},
    {"m_4205", return_detail_query_right, "w_ware_stock_reback_h", "退货明细表查询"},
    {"m_4211", sales_detail_query_right, "w_ware_sales_query_dj", "销售明细表查询"},
    {"m_4212", sales_detail_query_right, "w_ware_sales_query", "销售明细表查询"},
    {"m_4214", return_detail_query_right, "w_ware_sales_reback_dj", "退货明细表查询"},
    {"m_4215", return_detail_query_right, "w_ware_sales_reback_h", "退货明细表查询"},
    {"m_501", receivables_query_right, "w_report_cred_group", "应收款查询", 6},
    {"m_债务一览表（应付款）", payables_query_right, "w_report_debt_group", "应付款查询", 7},
    {"m_503", stock_query_right, "w_stock_sales_group", "库存一览表查询", 5},
    {"m_5172", stock_query_right, "w_stock_sales_query_mdmc", "库存一览表查询"},
    {"m_库存查询（按货品）", stock_query_right, "w_stock_sales_query_spmc", "销售统计分析查询"},
    {"m_509", sales_ranking_query_right, "w_stock_sales_query_gro", "销售排行榜查询"},
    {"m_518", sales_daily_query_right, "w_ware_sales_date", "销售日报表查询"},
    {"m_519", business_daily_query_right, "w_report_day_query", "营业日报表查询"},
    {"m_515", business_summary_query_right, "w_account_sort", "经营汇总一览表查询"},
    {"m_102", operator_setup_right, "w_emp_user", "操作员设置"},
};

class NavigationTest : public WindowTest {
protected:
    NavigationTest() { open("w_main"); }

    static void choose_item(const QString& item) {
        // findChild gives null for an unknown name, so an item in the table must match the object
        // name of an existing action.
        window("w_main").findChild<QAction*>(item)->trigger();
        settle();
    }
    // By the menu, and by picture and caption where the panel has them.
    static std::vector<Handler> routes_to(const Command& command) {
        // The routes refer to the command without copying it, so it must outlive them; the rows of
        // the table do. kind is captured by value because it ends with its pass of the loop.
        std::vector<Handler> routes = {[&] { choose_item(command.item); }};
        if (command.picture == 0) return routes;
        for (const QString kind : {"p_", "t_"})
            routes.push_back(
                [&command, kind] { click("w_main." + kind + QString::number(command.picture)); });
        return routes;
    }
};

TEST_F(NavigationTest, WithoutItsRightEveryCommandIsRefusedInItsOwnWords) {
    for (const Command& command : commands) {
        // Every right but one is granted, so a refusal can only come from the one taken away.
        gstr_user = books::Rights::of_administrator();
        gstr_user.set(command.right, false);
        for (const Handler& route : routes_to(command)) {
            route();
            // The title has to be read before said(), which takes the messages away. That also
            // lets the next route start with none.
            EXPECT_EQ(desk.messages.at(0).title, "提示");
            EXPECT_EQ(said(), lines("您没有" + command.refused + "权限!"));
            EXPECT_FALSE(is_open(command.window));
        }
    }
}

TEST_F(NavigationTest, WithItsRightAloneEveryCommandOpensItsWindow) {
    add_worked_example();
    for (const Command& command : commands) {
        // The reverse of the test above: this one right has to be enough, with no help from
        // another.
        gstr_user = {};
        gstr_user.set(command.right, true);
        for (const Handler& route : routes_to(command)) {
            // The command is chosen twice, so that Escape is shown to close the window and the
            // command to open it again afterwards. The final close() leaves the screen free for
            // the next route.
            route();
            press(Qt::Key_Escape);
            EXPECT_FALSE(is_open(command.window)) << command.window.toStdString();
            route();
            EXPECT_TRUE(window(command.window).close());
        }
    }
}

TEST_F(NavigationTest, HelpPasswordAndExitNeedNoRight) {
    gstr_user = {};
    click("w_main.p_10");
    click("w_password.cb_2");
    choose_item("m_201");
    EXPECT_TRUE(is_open("w_about"));
    press(Qt::Key_Escape);
    click("w_main.p_9");
    EXPECT_TRUE(is_open("w_help"));
    EXPECT_TRUE(desk.opened.empty());

    // Exit puts one question about a backup and then leaves no window open.
    click("w_main.p_11");
    EXPECT_EQ(said(),
              lines("如果您刚刚重新安装完软件还没有恢复备份数据，请不要进行备份操作！！\r是否开始备份？"));
    EXPECT_TRUE(open_windows().empty());
}

TEST_F(NavigationTest, ThePointerRaisesOneObjectAndSoundsOnEntering) {
    using enum NavigationPanel::Border;
    auto& panel = control<NavigationPanel>("w_main.dw_1");
    int sounds = 0;
    // play copies the present handler before the new one replaces it, so the sound is still played
    // as well as counted.
    panel.on_hover = [&sounds, play = panel.on_hover] { ++sounds, play(); };
    const auto point_at = [&](const QString& object, QPoint offset) {
        // The move goes to the native window, in that window's coordinates, and Qt finds the
        // widget under the point. An offset within an object therefore has to be mapped first.
        QTest::mouseMove(window("w_main").windowHandle(),
                         control<QWidget>("w_main." + object).mapTo(&window("w_main"), offset));
        settle();
    };
    point_at("p_3", {20, 20});
    // A second move inside the same object must not count as entering it.
    point_at("p_3", {30, 30});
    EXPECT_EQ(panel.border("p_3"), Raised);
    point_at("p_14", {10, 50});
    click("w_main.p_14");
    EXPECT_EQ(panel.border("p_3"), None);
    EXPECT_EQ(panel.border("p_14"), Lowered);
    // This point lies on the panel but outside p_14, so the lowered border has to go.
    point_at("dw_1", {2, 2});
    EXPECT_EQ(panel.border("p_14"), None);
    // One sound for entering p_3 and one for p_14. Moving within p_3, clicking and leaving for the
    // bare panel add none.
    EXPECT_EQ(sounds, 2);
}

}  // namespace
}  // namespace ledgerbox
