#include <QMenu>
#include <QTest>

#include "books/document.h"
#include "finance/documents/document_kinds.h"
#include "finance/documents/line_fill.h"
#include "platform/list/expression.h"
#include "support/windows/walker.h"
#include "support/windows/window_test.h"
#include "support/xls/read_back.h"

namespace ledgerbox {
namespace books {
[[maybe_unused]] static void PrintTo(Right right, std::ostream* out) {
    *out << info(right).column.toStdString();
}
}  // namespace books
namespace {

// The frame's menu commands, by the name of their item, without those that end the program or leave it.
QStringList menu_commands() {
    QStringList commands;
    for (const QAction* action : window("w_main").findChildren<QAction*>())
        if (!action->objectName().isEmpty() && !action->isSeparator() && !action->menu() &&
            !QStringList{"m_退出", "m_203", "m_307"}.contains(action->objectName()))
            commands += action->objectName();
    return commands;
}

void choose_item(const QString& item) {
    window("w_main").findChild<QAction*>(item)->trigger();
    settle();
}

struct Guarded {
    QStringList windows;
    QStringList kinds;  // whose stored documents must stay as they are
};

class RightsTest : public WindowTest, public testing::WithParamInterface<Right> {
protected:
    RightsTest() {
        add_worked_example();
        SQLCA.execute("PRAGMA synchronous = OFF");
        QFile::copy(SQLCA.path(), file("original.db"));
        open("w_main");
    }

    // What the menu keeps behind the right, and the windows that change the documents that it guards.
    Guarded guarded_by(Right right) {
        Guarded guarded;
        for (const QString& item : menu_commands()) {
            gstr_user = books::Rights::of_administrator();
            gstr_user.set(right, false);
            choose_item(item);
            const bool refused = was_refused();
            discard_windows_but_frame();
            if (!refused) continue;
            gstr_user = books::Rights::of_administrator();
            choose_item(item);
            guarded.windows += open_windows().back()->class_name();
            discard_windows_but_frame();
        }
        for (const books::Kind& kind : books::kinds()) {
            const auto access = access_to(kind.types);
            if (access && (access->right == right || right == Right::document_modify_right))
                guarded.windows += access->modify_window;
            if (access ? access->right == right || right == Right::document_modify_right
                       : right == Right::opening_balance_right)
                guarded.kinds += kind.types;
        }
        guarded.windows.removeDuplicates();
        return guarded;
    }

    // The whole year, and a query that needs a choice gets the first one offered.
    static void set_period_and_choices(const Walker::Open& window) {
        if (window->control<QWidget>("uo_2")) set_period(window->class_name(), {2024, 1, 1}, {2024, 12, 31});
        for (QComboBox* choice : window->findChildren<QComboBox*>())
            if (dynamic_cast<DropDown*>(choice) && choice->isVisible() && choice->isEnabled() &&
                choice->currentText().isEmpty() && choice->count() > 0 && !choice->objectName().isEmpty())
                choose(window->class_name() + u'.' + choice->objectName(), choice->itemText(0));
    }

    // Chooses every menu command on fresh books, as an operator with these rights, and walks the window
    // that it opens. Starting afresh is left out: it clears the books, as it should.
    void walk_every_command(const books::Rights& rights, const std::function<void(const QString&)>& check) {
        int steps = 0;
        QSet<QString> windows;
        for (const QString& item : menu_commands()) {
            if (item == u"m_初始化数据库") continue;
            restore_books(file("original.db"));
            gstr_user = rights;
            choose_item(item);
            if (was_refused() || open_windows().back()->class_name() == u"w_main") continue;
            Walker walker(desk, [&](const QString& place) {
                ++steps;
                check(item + " → " + place);
            });
            walker.prepare = set_period_and_choices;
            walker.rows = 12;
            walker.walked = {"w_main", "w_main_choose"};
            walker.walk(*open_windows().back());
            windows += walker.walked;
            discard_windows_but_frame();
            check(item);
        }
        RecordProperty("steps", steps);
        RecordProperty("windows", int(windows.size()) - 2);
    }

    bool was_refused() {
        const QStringList told = said();
        return std::ranges::any_of(
            told, [](const QString& text) { return text.startsWith("您没有") && text.endsWith("权限!"); });
    }

    static void discard_windows_but_frame() {
        while (open_windows().size() > 1 && open_windows().back()->class_name() != u"w_main")
            delete open_windows().back();
    }

    // The documents of those kinds that were there at the start; a rename may change their names.
    QStringList stored_documents(const QStringList& kinds) {
        SQLCA.execute("ATTACH ? AS original", {file("original.db")});
        const QStringList rows = stored(
            "SELECT bh, types, rq, amount, paid, total_quantity FROM document WHERE types IN ('" +
            kinds.join("', '").toStdString() + "') AND bh IN (SELECT bh FROM original.document) ORDER BY bh");
        SQLCA.execute("DETACH original");
        return rows;
    }
};

// Whatever an operator without the right can open, no button, double-click or drill-down of it leads
// to a window that the right guards, nor changes or deletes a document that the right guards.
TEST_P(RightsTest, NoRouteLeadsPastAMissingRight) {
    const Right right = GetParam();
    const Guarded guarded = guarded_by(right);
    ASSERT_FALSE(guarded.windows.isEmpty());
    const QStringList documents = stored_documents(guarded.kinds);
    books::Rights rights = books::Rights::of_administrator();
    rights.set(right, false);
    walk_every_command(rights, [&](const QString& place) {
        for (const Window* window : open_windows())
            EXPECT_FALSE(guarded.windows.contains(window->class_name()))
                << qPrintable(place + " opened " + window->class_name());
        EXPECT_EQ(stored_documents(guarded.kinds), documents) << qPrintable(place);
    });
}

// The keys that stand for the mouse: Enter on a row is a double-click, and every button has its Alt key.
// Each route here is refused in the same words as a click.
struct KeyRoute {
    QString window, parameter, bh;
    QKeyCombination keys;
    Right right;
    QString refusal, guarded;
};

const KeyRoute key_routes[] = {
    {"w_report_in_ex", "", "X1", Qt::Key_Return, Right::sales_right, "您没有商品销售操作权限!",
     "w_ware_sales_modify"},
    {"w_report_in_ex", "", "F1", Qt::ALT | Qt::Key_M, Right::cash_outlay_right, "您没有现金支出操作权限!",
     "w_finance_outlay_modify"},
    {"w_report_in_ex", "", "T1", Qt::ALT | Qt::Key_D, Right::customer_return_right,
     "您没有顾客退货操作权限!"},
    {"w_report_cred", "甲", "X1", Qt::Key_Return, Right::document_modify_right, "您没有单据修改操作权限!",
     "w_ware_sales_modify"},
    {"w_report_debt", "丙", "J1", Qt::ALT | Qt::Key_M, Right::purchase_right, "您没有采购进货操作权限!",
     "w_ware_stock_modify"},
    {"w_report_debt", "丙", "F1", Qt::Key_Return, Right::cash_outlay_right, "您没有现金支出操作权限!",
     "w_finance_outlay_modify"},
    {"w_ware_sales_query_dj", "", "X1", Qt::Key_Return, Right::sales_right, "您没有商品销售操作权限!",
     "w_ware_sales_modify"},
    {"w_ware_stock_query_dj", "", "J1", Qt::ALT | Qt::Key_D, Right::purchase_right,
     "您没有进货管理操作权限!"},
    {"w_ware_stock_reback_dj", "", "K1", Qt::Key_Return, Right::document_modify_right,
     "您没有单据修改操作权限!", "w_ware_stock_reback_modify"},
};

TEST_F(RightsTest, TheKeysMeetTheSameRefusalsAsTheMouse) {
    for (const KeyRoute& route : key_routes) {
        const QString list = route.window + ".dw_1";
        gstr_user = books::Rights::of_administrator();
        gstr_user.set(route.right, false);
        open(route.window, route.parameter);
        if (route.parameter.isEmpty()) {
            set_period(route.window, {2024, 1, 1}, {2024, 12, 31});
            if (route.window == u"w_report_in_ex") choose(route.window + ".ddlb_1", "按单据日期显示");
            press(Qt::Key_F5);
        }
        const int row = driver::list(list).find_row("bh = " + quoted(route.bh));
        ASSERT_GT(row, 0) << qPrintable(list + " " + route.bh);
        click_cell(list, row);
        press(route.keys.key(), route.keys.keyboardModifiers());
        // An Alt key clicks a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }))
            << qPrintable(list + " " + route.bh);
        EXPECT_EQ(said(), lines(route.refusal)) << qPrintable(list + " " + route.bh);
        EXPECT_FALSE(!route.guarded.isEmpty() && is_open(route.guarded)) << qPrintable(route.guarded);
        EXPECT_EQ(stored("SELECT count(*) FROM document"), lines("12"));
        discard_windows_but_frame();
    }
}

std::vector<Right> every_right_but_the_restriction() {
    std::vector<Right> rights;
    for (const books::RightInfo& info : books::all_rights())
        if (info.right != Right::hide_cost) rights.push_back(info.right);
    return rights;
}

INSTANTIATE_TEST_SUITE_P(Rights, RightsTest, testing::ValuesIn(every_right_but_the_restriction()),
                         [](const testing::TestParamInfo<Right>& info) {
                             return books::info(info.param).column.toStdString();
                         });

// One purchase and one sale of goods bought at 77.77: ten in, three sold at 100, seven left.
class HiddenCostTest : public RightsTest {
protected:
    HiddenCostTest() {
        SQLCA.execute("INSERT INTO goods (spmc, spjj) VALUES ('奇货', 777700)");
        books::save(SQLCA, {.types = books::purchase,
                            .rq = Moment({2024, 3, 1}),
                            .khmc = "丙",
                            .lines = {{.spmc = "奇货", .quantity = 10, .price = 77.77_d}}});
        books::save(SQLCA, {.types = books::sale,
                            .rq = Moment({2024, 3, 10}),
                            .khmc = "甲",
                            .lines = {{.spmc = "奇货", .quantity = 3, .price = 100, .unit_cost = 77.77_d}}});
        QFile::remove(file("original.db"));
        QFile::copy(SQLCA.path(), file("original.db"));
        desk.file_to_save = file("exported.xls");
    }

    // The unit cost, the cost of the sale, the profit and its rate, and the value of what is left.
    const QStringList hidden_figures = {"77.77", "233.31", "66.69", "22.23", "544.39"};

    void expect_none_in(const QString& text, const QString& where) {
        for (const QString& figure : hidden_figures)
            EXPECT_FALSE(text.contains(figure)) << qPrintable(where + " shows " + figure);
    }

    // Goods come in at cost, so the windows that enter them show what is typed there.
    static bool enters_at_cost(const Window& window) {
        const QString types = goods_kind_of_window(window.class_name());
        return !types.isEmpty() && !is_sales_side(types);
    }

    QString screen() const {
        QStringList texts;
        for (const Window* window : open_windows())
            if (!enters_at_cost(*window))
                for (QWidget* widget : window->findChildren<QWidget*>()) {
                    if (!widget->isVisible()) continue;
                    if (auto* list = dynamic_cast<DataWindow*>(widget))
                        for (const int column : list->visible_columns()) {
                            for (int row = 1; row <= list->row_count(); ++row)
                                texts += list->display_text(row, column);
                            if (list->shows_total(list->columns()[column]))
                                texts += list->total(list->columns()[column].name).text();
                        }
                    else if (auto* label = qobject_cast<QLabel*>(widget))
                        texts += label->text();
                    else if (auto* field = qobject_cast<QLineEdit*>(widget))
                        texts += field->text();
                }
        return texts.join(u'|');
    }

    QString exported() const {
        QStringList cells;
        for (const xls::test::ReadSheet& sheet : xls::test::read_with_xlrd(desk.file_to_save))
            for (int row = 1; row <= sheet.row_count(); ++row) cells += sheet.values(row);
        QFile::remove(desk.file_to_save);
        return cells.join(u'|');
    }
};

// On screen, in a total, on paper and in a spreadsheet, from every window that the menu reaches.
TEST_F(HiddenCostTest, NoCostFigureComesBackAnywhere) {
    int previews = 0, exports = 0;
    books::Rights rights = books::Rights::of_administrator();
    rights.set(Right::hide_cost, true);
    walk_every_command(rights, [&](const QString& place) {
        expect_none_in(screen(), place);
        if (desk.previews > previews) expect_none_in(printed(), place + " printed");
        previews = desk.previews;
        if (QFile::exists(desk.file_to_save)) {
            ++exports;
            expect_none_in(exported(), place + " exported");
        }
    });
    RecordProperty("printouts", previews);
    RecordProperty("exports", exports);
    EXPECT_GT(previews, 100);
    EXPECT_GE(exports, 2);
}

// The same walk shows every figure to an operator who may see costs, so that the test can fail.
TEST_F(HiddenCostTest, TheFiguresAreThereForOthers) {
    QSet<QString> seen;
    walk_every_command(books::Rights::of_administrator(), [&](const QString&) {
        const QString shown = screen();
        for (const QString& figure : hidden_figures)
            if (shown.contains(figure)) seen += figure;
        QFile::remove(desk.file_to_save);
    });
    EXPECT_EQ(seen, QSet<QString>(hidden_figures.begin(), hidden_figures.end()));
}

}  // namespace
}  // namespace ledgerbox
