/*
 * Exports the balance and ledger windows to .xls files, reads them back and compares the cells
 * with what the screen shows. exported_by() does the whole round trip, and the tests then address
 * the sheet by rows and columns counted from 1.
 */
#include "support/windows/window_test.h"
#include "support/xls/read_back.h"

namespace ledgerbox {
namespace {

using xls::test::ReadSheet;

class ReceivablesExport : public WindowTest {
protected:
    ReceivablesExport() { add_worked_example(); }

    // Messages are drained before the click, so the check proves that the export said its success
    // line and nothing else. The counter gives each export in a test its own file.
    ReadSheet exported_by(const QString& window) {
        said();
        desk.file_to_save = file(QString("%1.xls").arg(++exports_));
        click(window + ".cb_2");
        EXPECT_EQ(said(), QStringList{"报表已成功导出!文件路径为：" + desk.file_to_save});
        return xls::test::read_with_xlrd(desk.file_to_save).at(0);
    }

    // col counts from 1 while the list counts from 0. value() yields an empty string for a cell
    // the row lacks, so a missing heading shows up as a failed comparison.
    static QStringList column(const ReadSheet& sheet, int col, int first_row, int last_row) {
        QStringList values;
        for (int row = first_row; row <= last_row; ++row) values += sheet.values(row).value(col - 1);
        return values;
    }

private:
    int exports_ = 0;
};

TEST_F(ReceivablesExport, TheBalancesGoOutInTheOrderOnScreen) {
    open("w_report_cred_group");
    click("w_report_cred_group.cb_1");
    const QStringList on_screen = rows(list("w_report_cred_group.dw_1"), {"khmc", "ready_money"});
    const ReadSheet sheet = exported_by("w_report_cred_group");

    QStringList on_sheet;
    // Parties run from row 4 to the last but one, as the last row is the total.
    for (int row = 4; row < sheet.row_count(); ++row) on_sheet += sheet.values(row).join(u'|');
    EXPECT_EQ(on_sheet, on_screen);
    EXPECT_EQ(sheet.values(sheet.row_count()),
              QStringList({"合计", list("w_report_cred_group.dw_1").total("ready_money").text()}));
    EXPECT_EQ(rows(list("w_report_cred_group.dw_1"), {"khmc", "ready_money"}), on_screen);
}

TEST_F(ReceivablesExport, TheLedgerWritesWhicheverViewItShows) {
    open("w_report_cred", "甲");
    const ReadSheet documents = exported_by("w_report_cred");
    EXPECT_EQ(documents.cell(1, 1).text, "应收款明细 — 甲");
    EXPECT_EQ(column(documents, documents.values(3).indexOf("单据编号") + 1, 4, 6),
              QStringList({"Q3", "X1", "T1"}));

    set_period("w_report_cred", {2024, 2, 1}, {2024, 3, 15});
    click("w_report_cred.cb_1");
    const ReadSheet statement = exported_by("w_report_cred");
    EXPECT_EQ(statement.cell(1, 1).text, "客户对账单");
    EXPECT_EQ(statement.columns.size(), 10u);
    // Row 4 is the heading, rows 5 to 9 run from the 200 brought forward to 224, and row 10
    // repeats 224 as the closing figure.
    EXPECT_EQ(column(statement, 10, 4, 10), QStringList({"余额", "200", "250", "230", "220", "224", "224"}));
    EXPECT_EQ(statement.cell(11, 1).text, "截至 2024年3月15日，贵单位尚欠我方 224.00 元。");
    // The table is ruled, and the room for the signatures is not.
    EXPECT_EQ(statement.cell(10, 10).format.borders, (std::array{1, 1, 1, 1}));
    EXPECT_EQ(statement.cell(13, 1).format.borders, (std::array{0, 0, 0, 0}));
}

}  // namespace
}  // namespace ledgerbox
