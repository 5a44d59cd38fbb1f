/*
 * Maintains the directory of parties through w_gysml_modify and its record dialog w_khmc_temp. The
 * tests follow a rename into the documents, which happens only on a Yes, and into the party table,
 * where a name already in use merges two records into one. Database, list and dialog are checked
 * together, above all when a save fails midway.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class PartyDialogTest : public WindowTest {
protected:
    PartyDialogTest() {
        add_worked_example();
        // Each record gets a telephone number made from its id, so that after a rename or merge
        // one can tell which record survived.
        SQLCA.execute("UPDATE party SET tel = '电话' || id");
        open("w_gysml_modify");
    }

    static DataWindow& directory() { return list("w_gysml_modify.dw_1"); }
    static void go_to(const QString& name) {
        click_cell("w_gysml_modify.dw_1", directory().find_row("khmc = " + quoted(name)));
    }
    void rename(const QString& name, const QString& new_name, Answer answer) {
        go_to(name);
        press(Qt::Key_Return);
        fill_in("w_khmc_temp.ddlb_2", new_name);
        // The answer has to be queued before the click, because the question comes up during the
        // save.
        desk.answers = {answer};
        click("w_khmc_temp.cb_1");
    }
    static QStringList parties() { return stored("SELECT khmc, tel FROM party ORDER BY id"); }
    static QString party_of(const QString& bh) { return books::load(SQLCA, bh)->khmc; }
};

TEST_F(PartyDialogTest, ANewRecordComesBackFieldForFieldIsFoundAndShowsWhateverTheFilter) {
    // The new record is a 供货商 while the filter shows 客户. It must appear all the same, as row 4
    // after the three customers.
    choose("w_gysml_modify.ddlb_1", "客户");
    click("w_gysml_modify.cb_5");
    type("丁\t地址\n老丁\n");
    EXPECT_EQ(control<QLabel>("w_khmc_temp.st_10").text(), "提示：此栏填写联系电话。");
    type("电话\n传真\n税号\n银行\n备注\n\n");
    EXPECT_EQ(directory().current_row(), 4);

    // The saved record is opened again and only its remark is changed; the other fields must come
    // back as typed.
    click("w_gysml_modify.cb_1");
    fill_in("w_khmc_temp.sle_7", "老主顾");
    click("w_khmc_temp.cb_1");
    EXPECT_EQ(said(), lines());
    EXPECT_EQ(
        stored("SELECT flag, khmc, address, linkman, tel, fax, tax, bank, demo FROM party WHERE id > 4"),
        lines("供货商|丁|地址|老丁|电话|传真|税号|银行|老主顾"));
    click("w_gysml_modify.cb_6");
    type("'Ne\n");
    EXPECT_EQ(directory().current().text("khmc"), "O'Neil");

    choose("w_gysml_modify.ddlb_1", "供货商");
    EXPECT_EQ(rows(directory(), {"khmc"}), lines("丙", "丁"));
    click("w_gysml_modify.cb_7");
    EXPECT_TRUE(printed().contains("类别:供货商") && printed().contains("老主顾"));
}

TEST_F(PartyDialogTest, OnlyChoosingANameLoadsItsRecordAndATakenOrUncheckedNameIsNotAdded) {
    click("w_gysml_modify.cb_5");
    // Typing a full name and leaving the field loads nothing; picking 乙 from the list fills in its
    // telephone and category.
    type("O'Neil\t");
    EXPECT_EQ(control<LineEdit>("w_khmc_temp.sle_3").text(), "");
    choose("w_khmc_temp.ddlb_2", "乙");
    EXPECT_EQ(control<LineEdit>("w_khmc_temp.sle_3").text(), "电话2");
    EXPECT_EQ(control<DropDown>("w_khmc_temp.ddlb_1").text(), "客户");
    click("w_khmc_temp.cb_1");
    EXPECT_EQ(said(), lines("客户资料目录已经存在相同单位名称，请勿重复添加！"));
    EXPECT_EQ(directory().row_count(), 4);

    fill_in("w_khmc_temp.ddlb_2", "丁");
    // If the name cannot be checked, nothing is added and the dialog stays open.
    SQLCA.execute("ALTER TABLE party RENAME TO away");
    click("w_khmc_temp.cb_1");
    EXPECT_EQ(said(), lines("保存失败!"));
    SQLCA.execute("ALTER TABLE away RENAME TO party");
    EXPECT_TRUE(is_open("w_khmc_temp"));
    EXPECT_EQ(directory().row_count(), 4);
}

TEST_F(PartyDialogTest, EnterOnAKeywordOpensThePickerIfAnyNameHoldsIt) {
    click("w_gysml_modify.cb_5");
    type("丁\n");
    EXPECT_FALSE(is_open("w_gysml_find"));
    // The keyword is found inside O'Neil, so the picker opens; 丁 is in no name, so above it did
    // not.
    fill_in("w_khmc_temp.ddlb_2", "'N\n");
    ASSERT_TRUE(is_open("w_gysml_find"));
    type("\n\n");
    EXPECT_EQ(control<DropDown>("w_khmc_temp.ddlb_2").text(), "O'Neil");
    EXPECT_TRUE(control<LineEdit>("w_khmc_temp.sle_1").hasFocus());
}

TEST_F(PartyDialogTest, DocumentsFollowARenameOnlyOnYesAndATakenNameMerges) {
    // The record becomes 丁 although the document keeps 丙.
    rename("丙", "丁", Answer::No);
    EXPECT_EQ(party_of("J1"), "丙");
    rename("甲", "O'Neil", Answer::Yes);
    EXPECT_EQ(party_of("X1"), "O'Neil");
    // In the merge the record that already had the name remains, with 电话3, and the one of 甲 is
    // gone.
    EXPECT_EQ(parties(), lines("乙|电话2", "O'Neil|电话3", "丁|电话4"));
    EXPECT_EQ(directory().current().text("khmc"), "O'Neil");
}

TEST_F(PartyDialogTest, ARemovalWaitsForTheNextSaveAndFreesItsName) {
    go_to("乙");
    click("w_gysml_modify.cb_2");
    EXPECT_EQ(parties().size(), 4);
    rename("甲", "乙", Answer::Yes);
    // 乙 now has 电话1: the waiting deletion ran before the rename, so this was no merge.
    EXPECT_EQ(parties(), lines("乙|电话1", "O'Neil|电话3", "丙|电话4"));
}

TEST_F(PartyDialogTest, NamingANamelessRecordLeavesDocumentsWithoutAPartyAlone) {
    click("w_gysml_modify.cb_5");
    click("w_khmc_temp.cb_1");
    // Q1 has no party. Its empty name equals the old name of the record, but even a Yes must not
    // fill it.
    rename("", "丁", Answer::Yes);
    EXPECT_EQ(parties().last(), "丁|");
    EXPECT_EQ(party_of("Q1"), "");
}

TEST_F(PartyDialogTest, AFailedMergeLeavesDocumentsRecordAndListAsTheyWere) {
    const QStringList before = parties(), shown = rows(directory(), {"khmc"});
    // A merge has to delete one of the two records, so this trigger stops it partway.
    make_fail("DELETE ON party");
    rename("甲", "乙", Answer::Yes);
    EXPECT_EQ(said().last(), "保存失败!");
    EXPECT_EQ(party_of("X1"), "甲");
    EXPECT_EQ(parties(), before);
    EXPECT_EQ(rows(directory(), {"khmc"}), shown);
    EXPECT_EQ(directory().current().text("khmc"), "甲");
    EXPECT_EQ(control<DropDown>("w_khmc_temp.ddlb_2").text(), "乙");
}

}  // namespace
}  // namespace ledgerbox
