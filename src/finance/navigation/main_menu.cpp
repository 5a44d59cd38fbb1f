/*
 * Builds the menu bar from one table and runs its commands, from the menu or by name. Each row
 * names its parent, so `make_main_menu` creates the tree in one pass from top to bottom. Most
 * commands come from `gate`, which checks a right before it opens a window. The table lives until
 * the program ends, which lets the menu's actions refer to its rows instead of copying them.
 */
#include "finance/navigation/main_menu.h"

#include "finance/backup.h"
#include "finance/globals.h"
#include "finance/help.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

// `name` links a row to its children, becomes the Qt object name and is the key for `run_command`,
// so it has to be unique; texts may repeat, as those of "m_4132" and "m_4142" do.
struct Item {
    QString name;
    QString parent;
    QString text;     // "-" is a separator
    Handler command;  // none for a sub-menu
};

// The right is tested when the command runs, not when the menu is built, so the item stays visible
// without it. The arguments are captured by value, since the handler outlives the call.
Handler gate(Right right, const QString& window, const QString& refusal = {}) {
    return [=] {
        if (require_right(right, "提示", refusal)) open_window(window);
    };
}

Handler ungated(const QString& window) {
    return [=] { open_window(window); };
}

void close_frame() {
    if (Window* frame = find_window("w_main")) frame->close();
}

// In display order; a sub-menu's items follow it.
const std::vector<Item>& items() {
    using enum Right;
    // Built on the first call and not changed afterwards, so references to its rows stay valid. A
    // parent has to stand before its children: "m_4131" needs "m_413", which needs "m_400".
    static const std::vector<Item> table = {
        {"m_300", "m_main", "【系统设置】"},
        {"m_期初建账", "m_300", "期初建账"},
        {"m_301", "m_期初建账", "期初库存", gate(opening_balance_right, "w_ware_stock_setvalue")},
        {"m_309", "m_期初建账", "期初现金", gate(opening_balance_right, "w_finance_income_setvalue")},
        {"m_305", "m_期初建账", "期初应收款", gate(opening_balance_right, "w_report_cred_temp")},
        {"m_3030", "m_期初建账", "期初应付款", gate(opening_balance_right, "w_report_debt_temp")},
        {"m_-0", "m_300", "基本资料"},
        {"m_306", "m_-0", "客户资料", gate(party_directory_right, "w_gysml_modify")},
        {"m_302", "m_-0", "商品目录", gate(goods_catalogue_right, "w_commod")},
        {"m_303", "m_-0", "条形码", gate(barcode_right, "w_spmc_modify")},
        {"m_308", "m_300", "系统维护"},
        {"m_初始化数据库", "m_308", "初始化数据库",
         gate(system_maintenance_right, "w_system", "您没有初始化数据库权限!")},
        {"m_307", "m_308", "备份数据库", offer_backup},
        {"m_-", "m_300", "-"},
        {"m_退出", "m_300", "退出", close_frame},

        {"m_400", "m_main", "【功能导航】"},
        {"m_413", "m_400", "进货管理"},
        {"m_4131", "m_413", "进货", gate(purchase_right, "w_ware_stock")},
        {"m_4132", "m_413", "退货", gate(supplier_return_right, "w_ware_stock_reback")},
        {"m_414", "m_400", "销售管理"},
        {"m_4141", "m_414", "销售", gate(sales_right, "w_ware_sales")},
        {"m_4142", "m_414", "退货", gate(customer_return_right, "w_ware_sales_reback")},
        {"m_现金银行", "m_400", "现金银行"},
        {"m_415", "m_现金银行", "现金收入", gate(cash_income_right, "w_finance_income")},
        {"m_416", "m_现金银行", "现金支出", gate(cash_outlay_right, "w_finance_outlay")},
        {"m_417", "m_400", "单据修改", gate(document_modify_right, "w_report_in_ex")},
        {"m_418", "m_400", "-"},
        {"m_420", "m_400", "进货明细表"},
        {"m_4201", "m_420", "进货明细表（供货商）",
         gate(purchase_detail_query_right, "w_ware_stock_query_dj")},
        {"m_4202", "m_420", "进货明细表（商品名称）",
         gate(purchase_detail_query_right, "w_ware_stock_query")},
        {"m_4203", "m_420", "-"},
        {"m_4204", "m_420", "退货明细表（供货商）",
         gate(return_detail_query_right, "w_ware_stock_reback_dj")},
        {"m_4205", "m_420", "退货明细表（商品名称）",
         gate(return_detail_query_right, "w_ware_stock_reback_h")},
        {"m_421", "m_400", "销售明细表"},
        {"m_4211", "m_421", "销售明细表（客户名称）",
         gate(sales_detail_query_right, "w_ware_sales_query_dj")},
        {"m_4212", "m_421", "销售明细表（商品名称）", gate(sales_detail_query_right, "w_ware_sales_query")},
        {"m_4213", "m_421", "-"},
        {"m_4214", "m_421", "退货明细表（客户名称）",
         gate(return_detail_query_right, "w_ware_sales_reback_dj")},
        {"m_4215", "m_421", "退货明细表（商品名称）",
         gate(return_detail_query_right, "w_ware_sales_reback_h")},

        {"m_500", "m_main", "【报表中心】"},
        {"m_501", "m_500", "应收款查询", gate(receivables_query_right, "w_report_cred_group")},
        {"m_债务一览表（应付款）", "m_500", "应付款查询", gate(payables_query_right, "w_report_debt_group")},
        {"m_504", "m_500", "-"},
        {"m_503", "m_500", "库存一览表", gate(stock_query_right, "w_stock_sales_group")},
        {"m_517", "m_500", "库存查询"},
        {"m_5172", "m_517", "仓库查询", gate(stock_query_right, "w_stock_sales_query_mdmc")},
        {"m_库存查询（按货品）", "m_517", "商品查询",
         gate(stock_query_right, "w_stock_sales_query_spmc", "您没有销售统计分析查询权限!")},
        {"m_506", "m_500", "-"},
        {"m_509", "m_500", "销售统计分析", gate(sales_ranking_query_right, "w_stock_sales_query_gro")},
        {"m_518", "m_500", "销售日报表", gate(sales_daily_query_right, "w_ware_sales_date")},
        {"m_519", "m_500", "营业日报表", gate(business_daily_query_right, "w_report_day_query")},
        {"m_515", "m_500", "经营汇总一览表", gate(business_summary_query_right, "w_account_sort")},

        {"m_100", "m_main", "【人员设置】"},
        {"m_102", "m_100", "操作员设置", gate(operator_setup_right, "w_emp_user")},
        {"m_103", "m_100", "密码设置", ungated("w_password")},

        {"m_200", "m_main", "【帮助】"},
        {"m_203", "m_200", "操作帮助", show_help},
        {"m_201", "m_200", "关于..", ungated("w_about")},
    };
    return table;
}

}  // namespace

QMenuBar* make_main_menu() {
    auto* bar = new QMenuBar;
    bar->setObjectName("m_main");
    // Starts with the bar itself, so the top menus find their parent like the other rows.
    QHash<QString, QWidget*> menus = {{"m_main", bar}};
    for (const Item& item : items()) {
        // The parent must have been recorded by now: for a missing key `QHash` inserts a default,
        // here a null pointer.
        QWidget* parent = menus[item.parent];
        // Without a command a row is a sub-menu unless its text marks a separator; a sub-menu is
        // recorded for the rows below.
        if (!item.command && item.text != "-") {
            auto* menu = new QMenu(item.text, parent);
            menu->setObjectName(item.name);
            parent->addAction(menu->menuAction());
            menus[item.name] = menu;
            continue;
        }
        QAction* action = parent->addAction(item.text);
        action->setObjectName(item.name);
        // Of the rows that get here, only separators have no command.
        action->setSeparator(!item.command);
        // `item` refers to the static table, not to a copy made by the loop, so it is still there
        // when the action fires.
        if (item.command)
            QObject::connect(action, &QAction::triggered, bar, [&item] { guarded(item.command); });
    }
    return bar;
}

// The name must be that of an item with a command, as the result of the search is used at once.
// Rights are checked here as in the menu, since the check is part of the command.
void run_command(const QString& item) { std::ranges::find(items(), item, &Item::name)->command(); }

}  // namespace ledgerbox
