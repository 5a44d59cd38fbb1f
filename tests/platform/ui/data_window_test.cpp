/*
 * Types, clicks and prints in small list windows and checks what their data window reports. The
 * handlers set in ListWindow append to the shared events list, and happened() takes that list and
 * empties it, so a check sees what came since the last one. The same class serves as an editable
 * list, a read-only list and a form.
 */
#include <QInputMethodEvent>

#include "platform/ui/pages.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

QStringList events;

class ListWindow : public Window {
public:
    ListWindow(const QString& name, bool editable, int form_columns) : Window(name, "试验", Kind::Page) {
        ListDefinition definition{
            .title = "存货清单",
            .columns = {text_column("spmc", "商品名称").editable(), text_column("mdmc", "仓库").editable(),
                        quantity_column("sl", "数量").editable().totalled(),
                        money_column("je", "金额").computed("sl * 1000").totalled("compute_2")},
            .form_columns = form_columns};
        auto& dw_1 = make<DataWindow>("dw_1", definition);
        body().addWidget(&dw_1);
        // accept_text() is false while a cell holds text that does not fit, so this button shows
        // whether a pending entry was taken.
        add_button("cb_1", "保存(&S)", "save",
                   [&dw_1] { events += dw_1.accept_text() ? "saved" : "refused"; });
        dw_1.set_read_only(!editable);
        dw_1.set_choices("mdmc", {{"仓库", "门市"}, true});
        dw_1.on_item_changed(
            [](Row row, const QString& column) { events += column + '=' + row.text(column); });
        dw_1.on_click([](Row row) { events += "click " + QString::number(row.index()); });
        dw_1.on_double_click([](Row row) { events += "double " + QString::number(row.index()); });
        // The handlers are already set here, yet filling by the program reports no change.
        dw_1.fill([](const auto& add) {
            add({"茶杯", "仓库", 2});
            add({"雨伞", "仓库", 3});
        });
    }
};

const WindowClass<ListWindow> w_editable("w_editable", true, 0), w_fixed("w_fixed", false, 0),
    w_form("w_form", true, 2);

class DataWindowTest : public WindowTest {
protected:
    // events outlives a test, so leftovers have to go before the next one.
    DataWindowTest() { events.clear(); }
    static QStringList happened() { return std::exchange(events, {}); }
};

TEST_F(DataWindowTest, AWholeRowIsTypedWithoutTheMouse) {
    open("w_editable");
    // Chinese text arrives from an input method as one commit and not as key presses, so it is
    // sent straight to the focused cell.
    QInputMethodEvent commit;
    commit.setCommitString("毛巾");
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    type("\n");
    press(Qt::Key_F4);
    press(Qt::Key_Down);
    // Enter takes the choice and Tab goes on to the quantity, where full-width digits and the
    // Chinese full stop are read as 1200.5. The last four Enters store it and pass through the
    // three cells of row 2 to the button.
    type("\n\t１,２００。5\n\n\n\n");

    EXPECT_EQ(happened(), lines("spmc=毛巾", "mdmc=门市", "sl=1200.5"));
    // 1200.5 * 1000 from row 1 and 3 * 1000 from row 2.
    EXPECT_EQ(list("w_editable.dw_1").total("compute_2"), 1'203'500);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cb_1");
}

TEST_F(DataWindowTest, TextThatDoesNotFitIsNamedAndKept) {
    for (const QString name : {"w_editable", "w_form"}) {
        open(name);
        fill_in_cell(name + ".dw_1", 1, "sl", "12x");
        click(name + ".cb_1");
        EXPECT_EQ(happened().last(), "refused");
        // The refusal puts the cursor back in the cell with the wrong text still there to correct.
        EXPECT_EQ(static_cast<QLineEdit*>(QApplication::focusWidget())->text(), "12x");
        type("999999999999999\n");
        // Escape gives up the entry, which is why the quantity is 2 again at the end.
        press(Qt::Key_Escape);
        fill_in_cell(name + ".dw_1", 1, "mdmc", "别处\n门市");
        click(name + ".cb_1");

        EXPECT_EQ(said(), lines("“数量”必须是数字!", "“数量”的数值太大!", "“仓库”只能从下拉列表中选择!"));
        EXPECT_EQ(rows(list(name + ".dw_1"), {"mdmc", "sl"})[0], "门市|2");
    }
}

TEST_F(DataWindowTest, ClickedRowIsNotTheCurrentRow) {
    open("w_fixed");
    double_click_cell("w_fixed.dw_1", 2);
    // Row 0 stands for a place outside the rows: the double click is reported, but there is no
    // click and the current row stays 2.
    double_click_cell("w_fixed.dw_1", 0);
    EXPECT_EQ(list("w_fixed.dw_1").current_row(), 2);
    // Moving by key reports a click on the new row, and Enter then counts as a double click on it.
    press(Qt::Key_Up);
    type("x\n");
    EXPECT_EQ(happened(), lines("click 2", "double 2", "double 0", "click 1", "double 1"));

    open("w_editable");
    double_click_cell("w_editable.dw_1", 2, "sl");
    EXPECT_EQ(happened(), lines("click 2", "double 2"));
}

TEST_F(DataWindowTest, PagesRepeatTheirHeadsAndObeyHiddenColumns) {
    open("w_fixed");
    DataWindow& dw_1 = list("w_fixed.dw_1");
    dw_1.fill([](const auto& add) {
        // 50 rows of 7 * 1000 make the 350,000.00 expected below.
        for (int row = 1; row <= 50; ++row) add({"茶杯", "仓库", 7});
    });
    dw_1.set_text(period_text, "2024-03-01");
    print(dw_1);
    EXPECT_TRUE(printed().contains("350,000.00"));

    dw_1.set_visible("je", false);
    print(dw_1);
    // Spaces are removed so that gaps in the printed text cannot split the words looked for.
    const QString pages = printed().remove(u' ');
    for (const char* on_every_page : {"存货清单", "2024-03-01", "商品名称", "共2页"})
        EXPECT_EQ(pages.count(on_every_page), 2) << on_every_page;
    EXPECT_EQ(pages.count("茶杯"), 50);
    // The quantity total, 50 * 7, stays when the money column and its own total are hidden.
    EXPECT_TRUE(pages.contains("合计350"));
    EXPECT_FALSE(pages.contains("金额") || pages.contains(",000"));
}

}  // namespace
}  // namespace ledgerbox
