/*
 * Adds and changes goods through the dialog w_spmc_temp, opened from the catalogue window
 * w_commod, and compares the dialog, the catalogue list and the tables afterwards. One save covers
 * the goods record, its barcodes and deletions waiting in the list, and on a Yes also the stock
 * and documents that carry the old name. Several tests make a step of that save fail and expect
 * tables and list as before, with the typing kept. Answers to questions are queued in desk.answers
 * before the click that asks them.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class GoodsDialogTest : public WindowTest {
protected:
    GoodsDialogTest() {
        add_worked_example();
        open("w_commod");
    }

    static void modify_the_cup() { double_click_cell("w_commod.dw_1", 1); }
    static QString tip() { return control<QLabel>("w_spmc_temp.st_14").text(); }
    // The first record, its first barcode, and its stock.
    static QStringList cup_everywhere() {
        // The stock row is found by its quantity of 11, stored as 110000, because its name is what
        // the tests change.
        return stored("SELECT spmc, spbh FROM goods WHERE id = 1") +
               stored("SELECT spmc, spbh FROM goods_barcode WHERE id = 1") +
               stored("SELECT spmc, spbh FROM stock WHERE sl = 110000");
    }
};

TEST_F(GoodsDialogTest, AddsARecordAndItsBarcodesByKeyboardWithTheWaitingDeletion) {
    // The deletion is only marked here. The save of the new record further down must carry it out
    // too, which is why 茶杯 is missing from the final list.
    click("w_commod.cb_2");
    click("w_commod.cb_1");
    type("O'Neil 壶\n杯具\nA1\n大\n红\n把\n易碎\n\n");
    // Enter moves from figure to figure. The x is no number and is stored as 0, while 1.5 becomes
    // 15000.
    type("1.5\n2\nx\n4\n5\n");
    EXPECT_TRUE(control<QPushButton>("w_spmc_temp.cb_1").hasFocus());
    click_cell("w_spmc_temp.dw_1", 1);
    EXPECT_TRUE(tip().endsWith("按Del键删除一行条形码，当前共  0  行条形码"));
    // The empty line between the two barcodes is not counted, and 222 counts and is saved although
    // no Enter follows it.
    type("111\n\n222");
    EXPECT_EQ(tip(), "当前共  2  行条形码");
    click("w_spmc_temp.cb_1");

    EXPECT_FALSE(is_open("w_spmc_temp"));
    // The worked example uses the ids up to 3, so this selects the new record only. Its idbh is 3
    // because the deleted goods left two before it.
    EXPECT_EQ(
        stored("SELECT idbh, spmc, splb, spbh, ggxh, spys, spdw, demo, cbjflag, spjj, spsj1, spsj2, spsj3,"
               " kcslmin FROM goods WHERE id > 3"),
        lines("3|O'Neil 壶|杯具|A1|大|红|把|易碎|加权平均|15000|20000|0|40000|50000"));
    EXPECT_EQ(
        stored("SELECT idbh, sptm, spmc, splb, spbh, ggxh, spys, spdw, spjj FROM goods_barcode WHERE id > 3"),
        lines("1|111|O'Neil 壶|杯具|A1|大|红|把|15000", "2|222|O'Neil 壶|杯具|A1|大|红|把|15000"));
    EXPECT_EQ(rows(list("w_commod.dw_1"), {"spmc"}), lines("雨伞", "毛巾", "O'Neil 壶"));
    EXPECT_EQ(list("w_commod.dw_1").current_row(), 3);
}

TEST_F(GoodsDialogTest, ANegativeFigureIsRefusedByNameWithTheTypingKept) {
    click("w_commod.cb_1");
    type("金条");
    const auto typed = [](const char* field) -> LineEdit& {
        return control<LineEdit>(QString("w_spmc_temp.") + field);
    };
    // The order matters: each field is refused in turn, then set to a value that rounds to zero,
    // so that the next refusal can only name the next field.
    for (const auto& [field, caption] : {std::pair{"sle_2", "进货价"},
                                         {"sle_3", "零售价1"},
                                         {"sle_4", "零售价2"},
                                         {"sle_5", "零售价3"},
                                         {"sle_6", "库存下限"}}) {
        fill_in(QString("w_spmc_temp.") + field, "-0.01");
        click("w_spmc_temp.cb_1");
        EXPECT_EQ(said(), lines(QString("“%1”不能为负数!").arg(caption)));
        EXPECT_TRUE(typed(field).hasFocus()) << field;
        EXPECT_EQ(typed(field).text(), "-0.01");
        EXPECT_EQ(stored("SELECT count(*) FROM goods WHERE spmc = '金条'"), lines("0"));
        fill_in(QString("w_spmc_temp.") + field, "-0.00001");  // nothing once rounded
    }
    click("w_spmc_temp.cb_1");
    EXPECT_EQ(stored("SELECT spjj, spsj1, spsj2, spsj3, kcslmin FROM goods WHERE spmc = '金条'"),
              lines("0|0|0|0|0"));
}

// Older books may hold one. A price that is hidden from the operator is no reason to refuse the record.
TEST_F(GoodsDialogTest, AStoredNegativeFigureShowsAndOnlyAVisibleOneMustBeMended) {
    SQLCA.execute("UPDATE goods SET spjj = -50000, kcslmin = -10000 WHERE id = 1");
    // The window is opened anew after the change and after setting the right, so that it loads the
    // negative figures with the cost hidden.
    open("w_commod").close();
    gstr_user.set(Right::hide_cost, true);
    open("w_commod");
    modify_the_cup();
    EXPECT_EQ(control<LineEdit>("w_spmc_temp.sle_6").text(), "-1");
    click("w_spmc_temp.cb_1");
    EXPECT_EQ(said(), lines("“库存下限”不能为负数!"));
    fill_in("w_spmc_temp.sle_6", "2");
    desk.answers = {Answer::No};
    click("w_spmc_temp.cb_1");
    EXPECT_EQ(said().size(), 1);
    // The hidden -5 survives the save untouched, and only the visible limit has become 2.
    EXPECT_EQ(stored("SELECT spjj, kcslmin FROM goods WHERE id = 1"), lines("-50000|20000"));
}

TEST_F(GoodsDialogTest, SavingAnUntouchedRecordChangesNothingEvenWithItsPriceHidden) {
    // Whole rows are compared, so a hidden price written back as 0 would show up here.
    const auto everything = [] {
        return stored("SELECT * FROM goods") + stored("SELECT * FROM goods_barcode");
    };
    const QStringList before = everything();
    gstr_user.set(Right::hide_cost, true);
    modify_the_cup();
    EXPECT_FALSE(control<QWidget>("w_spmc_temp.sle_2").isVisible());
    EXPECT_FALSE(control<QWidget>("w_spmc_temp.st_9").isVisible());
    click("w_spmc_temp.cb_1");
    EXPECT_FALSE(is_open("w_spmc_temp"));
    EXPECT_EQ(everything(), before);
}

TEST_F(GoodsDialogTest, DocumentsFollowOnlyOnYes) {
    // The steps build on each other. Record and barcode take the new values whatever the answer;
    // the stock follows only on Yes. After the No in step one it still says 001, and the emptied
    // number in step two reaches it as two dashes. The question asked depends on whether the name
    // was changed.
    const struct {
        QString name, number;
        Answer answer;
        QString question, in_stock;
    } steps[] = {
        {"茶杯", "A", Answer::No, "如果修改了", "茶杯|001"},
        {"茶杯", "", Answer::Yes, "如果修改了", "茶杯|--"},
        {"O'Neil", "B", Answer::Yes, "商品名称被修改", "O'Neil|B"},
        {"水杯", "C", Answer::No, "商品名称被修改", "O'Neil|B"},
    };
    for (const auto& step : steps) {
        modify_the_cup();
        fill_in("w_spmc_temp.ddlb_3", step.name);
        fill_in("w_spmc_temp.sle_7", step.number);
        desk.answers = {step.answer};
        click("w_spmc_temp.cb_1");
        EXPECT_TRUE(said().join("").startsWith(step.question));
        const QString record = step.name + "|" + step.number;
        EXPECT_EQ(cup_everywhere(), lines(record, record, step.in_stock));
    }
}

TEST_F(GoodsDialogTest, ATakenNameIsRefusedAndAFailedCheckIsNoLicence) {
    for (const char* button : {"w_commod.cb_1", "w_commod.cb_7"}) {
        click(button);
        fill_in("w_spmc_temp.ddlb_3", "雨伞");
        click("w_spmc_temp.cb_1");
        EXPECT_EQ(said(), lines("商品目录已经存在相同商品名称，请勿重复添加！"));

        // With the table away the search for an equal name cannot run. That must end as a failed
        // save and not count as a free name.
        SQLCA.execute("ALTER TABLE goods RENAME TO away");
        click("w_spmc_temp.cb_1");
        EXPECT_EQ(said(), lines("保存失败!"));
        SQLCA.execute("ALTER TABLE away RENAME TO goods");
        click("w_spmc_temp.cb_2");
        // Cancelling must not leave a half-added or changed row in the list, where the next save
        // would pick it up.
        EXPECT_FALSE(list("w_commod.dw_1").has_changes());
    }
}

TEST_F(GoodsDialogTest, AFailureAtTheLastStepUndoesAllAndTheSaveCanBeRepeated) {
    modify_the_cup();
    fill_in("w_spmc_temp.ddlb_3", "水杯");
    fill_in_cell("w_spmc_temp.dw_1", 2, "sptm", "777\n");
    // The barcodes are written after record and stock, so a failure here shows whether the earlier
    // steps are rolled back.
    make_fail("INSERT ON goods_barcode");
    desk.answers = {Answer::Yes, Answer::Yes};
    click("w_spmc_temp.cb_1");
    EXPECT_EQ(said().last(), "保存失败!");
    EXPECT_EQ(cup_everywhere(), lines("茶杯|001", "茶杯|001", "茶杯|001"));
    EXPECT_EQ(list("w_commod.dw_1").row(1).text("spmc"), "茶杯");
    EXPECT_FALSE(list("w_commod.dw_1").has_changes());
    // The dialog keeps the new barcode, which lets the second click save it without typing it
    // again.
    EXPECT_EQ(rows(list("w_spmc_temp.dw_1"), {"sptm"}), lines("6901", "777", ""));

    SQLCA.execute("DROP TRIGGER \"fail INSERT ON goods_barcode\"");
    desk.answers = {Answer::Yes};
    click("w_spmc_temp.cb_1");
    EXPECT_EQ(cup_everywhere(), lines("水杯|001", "水杯|001", "水杯|001"));
    EXPECT_EQ(stored("SELECT sptm FROM goods_barcode WHERE spmc = '水杯'"), lines("6901", "777"));
}

TEST_F(GoodsDialogTest, TheNameListOpensAtTheTypedKeyword) {
    click("w_commod.cb_1");
    type("伞");
    press(Qt::Key_F4);
    // The keyword 伞 is not the beginning of 雨伞, yet the opened list stands on that name and Return
    // takes it.
    press(Qt::Key_Return);
    EXPECT_EQ(control<DropDown>("w_spmc_temp.ddlb_3").text(), "雨伞");
}

}  // namespace
}  // namespace ledgerbox
