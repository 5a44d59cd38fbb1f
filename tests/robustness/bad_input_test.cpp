#include <QClipboard>
#include <QScreen>

#include "finance/documents/line_fill.h"
#include "platform/ui/input_limits.h"
#include "support/windows/walker.h"
#include "support/windows/window_test.h"
#include "support/xls/read_back.h"

namespace ledgerbox {
namespace {

struct Input {
    const char* name;
    QString text;
};
void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

const Input marks{"Marks", "O'N\"e%il_ \\%1 <b>&;--\r\n\t𠮷😀한"};
const Input inputs[] = {
    marks,
    {"Blanks", "  　"},
    {"LongText", QString(40'000, u'长')},
    {"LargestFigure", "9999999999"},
    {"HugeFigure", "900000000000000"},
    {"NegativeFigure", "-999999999999999999999999"},
};

// At the cursor of the field that has the keyboard. No key types a line break.
void paste_in(const QString& text) {
    QApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

// Over the whole text.
void paste(const QString& text) {
    press(Qt::Key_A, Qt::ControlModifier);
    paste_in(text);
}

class BadInputTest : public WindowTest {
protected:
    BadInputTest() {
        add_worked_example();
        desk.file_to_save = file("exported.xls");
    }

    // Refusing is right; a failure is not.
    void expect_no_failure(const QString& place) {
        for (const Message& message : std::exchange(desk.messages, {}))
            EXPECT_NE(message.icon, Icon::Stop)
                << qPrintable(place + ": " + (message.text + ' ' + message.detail).left(300));
        for (const Window* window : open_windows())
            EXPECT_LE(window->width(), window->screen()->size().width()) << qPrintable(place);
    }
};

// Pastes one text into every field of every window, then presses every button and agrees to everything.
// The dialogs that open get the same treatment.
class EveryFieldTest : public BadInputTest, public testing::WithParamInterface<Input> {
protected:
    // The text is in the books already, as far as a field takes it, so that the reports have to show it.
    EveryFieldTest() {
        for (const char* sql :
             {"UPDATE goods SET (spmc, spbh, splb, ggxh, spys, spdw, demo) = (?1, ?1, ?1, ?1, ?1, ?1, ?1) "
              "WHERE id = 1",
              "INSERT INTO operator (empid, empname) VALUES ('9', ?1 || '9')",
              "UPDATE goods_barcode SET (spmc, sptm) = (?1, ?1) WHERE id = 1",
              "UPDATE party SET (khmc, address, tel) = (?1, ?1, ?1) WHERE khmc IN ('甲', '丙')",
              "UPDATE document SET (khmc, empname, demo) = (?1, ?1, ?1) WHERE khmc IN ('甲', '丙')",
              "UPDATE document_line SET (spmc, spbh, ggdw, mdmc) = (?1, ?1, ?1, ?1) WHERE spmc = '茶杯'"})
            SQLCA.execute(sql, {stored_text_});
        QFile::copy(SQLCA.path(), file("original.db"));
        walker_.prepare = [this](const Walker::Open& window) { fill_every_field(window); };
    }

    // A day, a document, or the name of a party or of goods. Most windows ignore it.
    QString parameter_for(const QString& window) const {
        if (window.endsWith("_mx")) return "2024-03-05";
        if (!window.endsWith("_modify")) return stored_text_;
        const QString types = goods_kind_of_window(window);
        return SQLCA
            .value(Type::Text, "SELECT bh FROM document WHERE types = ? ORDER BY bh",
                   {types.isEmpty() ? "营业费用" : types})
            .text();
    }

    void visit(const QString& name) {
        restore_books(file("original.db"));
        walker_.walk(open(name, parameter_for(name)));
        discard_all_windows();
    }

    Walker walker_{desk, [this](const QString& place) { expect_no_failure(place); }};

private:
    void fill_every_field(const Walker::Open& window) {
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls.removeIf([](QWidget* control) {
            return !dynamic_cast<DataWindow*>(control) && !dynamic_cast<LineEdit*>(control) &&
                   !dynamic_cast<DropDown*>(control) && !dynamic_cast<QDateTimeEdit*>(control);
        });
        for (QWidget* control : controls) {
            if (!window) return;
            auto* list = dynamic_cast<DataWindow*>(control);
            list ? fill_cells(window, *list) : fill_field(window, *control);
        }
        if (window && window->control<QWidget>("uo_2"))
            set_period(window->class_name(), {2024, 1, 1}, {2024, 12, 31});
    }

    void fill_field(const Walker::Open& window, QWidget& field) {
        if (!Walker::is_usable(window, &field)) return;
        walker_.act(window, field.objectName(), [&] {
            const QString before = field.property("text").toString();
            field.setFocus();
            paste(GetParam().text);
            press(Qt::Key_Return);
            // Words in place of a figure would keep the other fields from the books.
            if (Walker::is_usable(window, &field) && Decimal::parse(before) &&
                !Decimal::parse(GetParam().text))
                field.setProperty("text", before);
        });
    }

    void fill_cells(const Walker::Open& window, DataWindow& list) {
        const int row = window->class_name() == u"w_emp_user" ? 2 : 1;  // the administrator's is protected
        for (const int column : list.visible_columns()) {
            if (!Walker::is_usable(window, &list) || !list.is_editable(row, column)) continue;
            walker_.act(window, list.columns()[column].name, [&] {
                list.go_to(row, list.columns()[column].name);
                paste(GetParam().text);
                press(Qt::Key_Return);
                // A refused text is taken back, so that the others reach the books.
                if (Walker::is_usable(window, &list) && list.has_pending_text()) press(Qt::Key_Escape);
            });
        }
    }

    const QString stored_text_ = GetParam().text.left(longest_typed_text);
};

TEST_P(EveryFieldTest, IsTakenOrRefusedWithoutAFailure) {
    QStringList dialogs;
    // The frame and its navigation only open the others.
    walker_.walked = {"w_main", "w_main_choose"};
    for (const QString& name : WindowRegistry::class_names()) {
        if (walker_.walked.contains(name)) continue;
        const Window* window = open_window(name, parameter_for(name));
        const bool needs_opener = window && window->isModal();
        discard_all_windows();
        said();
        needs_opener ? void(dialogs += name) : visit(name);
    }
    for (const QString& name : dialogs)
        if (!walker_.walked.contains(name)) visit(name);
}

INSTANTIATE_TEST_SUITE_P(BadInput, EveryFieldTest, testing::ValuesIn(inputs),
                         testing::PrintToStringParamName());

TEST_F(BadInputTest, AStrangeNameSurvivesFromTheKeyboardToPaperAndSpreadsheet) {
    open("w_commod");
    click("w_commod.cb_1");
    paste(marks.text);
    click("w_spmc_temp.cb_1");
    open("w_ware_sales");
    for (const QString& text : lines(marks.text, marks.text, "2", "5")) {
        paste(text);
        press(Qt::Key_Return);
    }
    fill_in("w_ware_sales.sle_3", "0");
    click("w_ware_sales.cb_1");
    EXPECT_EQ(stored("SELECT khmc, spmc FROM document JOIN document_line USING (bh) WHERE rq > '2024-03-15'"),
              lines(marks.text + u'|' + marks.text));

    click("w_ware_sales.cb_5");
    click("w_printchoose.cb_1");
    EXPECT_TRUE(printed().contains("O'N\"e%il_ \\%1 <b>&;--")) << qPrintable(printed());

    DataWindow& balances = *open("w_report_cred_group").control<DataWindow>("dw_1");
    press(Qt::Key_F5);
    EXPECT_TRUE(rows(balances, {"khmc", "ready_money"}).contains(marks.text + "|10"));
    click("w_report_cred_group.cb_2");
    const xls::test::ReadSheet sheet = xls::test::read_with_xlrd(desk.file_to_save).at(0);
    QStringList cells;
    for (int row = 1; row <= sheet.row_count(); ++row) cells += sheet.values(row);
    // A spreadsheet's line break is a line feed alone.
    EXPECT_TRUE(cells.contains(QString(marks.text).remove(u'\r'))) << qPrintable(cells.join(u'|'));
}

// An edit, an editable drop-down and a cell each cut what is too long before a character, never in it.
TEST_F(BadInputTest, TheLimitOfATextKeepsWholeCharacters) {
    const QString a = "a";
    const struct {
        const char* name;
        QString there;  // before the paste, which goes in after its first `at` characters
        int at;
        QString pasted, kept;
    } cases[] = {
        {"fits", "", 0, a.repeated(1997) + "😀b", a.repeated(1997) + "😀b"},
        {"ends at the limit", "", 0, a.repeated(1998) + "😀b", a.repeated(1998) + "😀"},
        {"straddles the limit", "", 0, a.repeated(1999) + "😀b", a.repeated(1999)},
        {"straddles it in the middle", a.repeated(1997), 1, "😀😀", "a😀" + a.repeated(1996)},
        {"has no room in the middle", a.repeated(1999), 1, "😀", a.repeated(1999)},
    };
    const struct {
        const char* name;
        std::function<void()> reach, save;
        std::string stored;
    } fields[] = {
        {"sale's remark",
         [] {
             open("w_ware_sales");
             type("甲\n茶杯\n");
             click("w_ware_sales.sle_2");
         },
         [] { press(Qt::Key_S, Qt::ControlModifier); }, "SELECT demo FROM document WHERE bh = 'XS00000001'"},
        {"party's name",
         [] {
             open("w_gysml_modify");
             click("w_gysml_modify.cb_5");
             click("w_khmc_temp.ddlb_2");
         },
         [] { click("w_khmc_temp.cb_1"); }, "SELECT khmc FROM party WHERE id > 4"},
        {"party's remark",
         [] {
             open("w_gysml_modify");
             click("w_gysml_modify.cb_5");
             click("w_khmc_temp.sle_7");
         },
         [] { click("w_khmc_temp.cb_1"); }, "SELECT demo FROM party WHERE id > 4"},
        {"goods remark in the catalogue",
         [] {
             open("w_commod");
             click_cell("w_commod.dw_1", 1, "demo");
         },
         [] { click("w_commod.cb_3"); }, "SELECT demo FROM goods WHERE id = 1"},
    };
    QFile::copy(SQLCA.path(), file("original.db"));
    for (const auto& field : fields)
        for (const auto& each : cases) {
            restore_books(file("original.db"));
            field.reach();
            paste(each.there);
            press(Qt::Key_Home);
            for (int step = 0; step < each.at; ++step) press(Qt::Key_Right);
            paste_in(each.pasted);
            field.save();
            EXPECT_EQ(stored(field.stored), lines(each.kept)) << field.name << ", " << each.name;
            EXPECT_EQ(said(), lines()) << field.name << ", " << each.name;
            discard_all_windows();
        }
}

// Sums in SQL have 64 bits. Each figure that they add up is kept so far below that it takes some
// ninety thousand documents at the limit to reach it.
TEST_F(BadInputTest, NoFigureIsStoredThatCouldOverflowAReport) {
    open("w_commod");
    click("w_commod.cb_1");
    type("金条");
    fill_in("w_spmc_temp.sle_2", "900000000000000");
    click("w_spmc_temp.cb_1");
    EXPECT_EQ(said(), lines("“进货价”的数值太大!"));
    fill_in("w_spmc_temp.sle_2", "9999999999");
    click("w_spmc_temp.cb_1");

    // Never bought, the goods take their cost from the catalogue, whatever they are sold for.
    open("w_ware_sales");
    type("甲\n金条\n50000\n1");
    click("w_ware_sales.cb_1");
    EXPECT_EQ(said(), lines("第 1 行的“数量”使合计成本太大!"));
    EXPECT_EQ(stored("SELECT * FROM stock WHERE spmc = '金条'"), lines());
}

}  // namespace
}  // namespace ledgerbox
