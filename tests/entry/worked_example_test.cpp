/*
 * Checks that documents typed into the entry windows leave the same books as the ready-made worked
 * example. The example is added and read by books(), its documents are deleted, and the same
 * business is then keyed in window by window before books() is read again. The second half changes
 * one of the typed sales and prints it from the modify window.
 */
#include <gmock/gmock.h>

#include "entry_test.h"

namespace ledgerbox {
namespace {

class WorkedExampleTest : public EntryTest {
protected:
    static void enter_goods(const QString& window, int month, int day, const QString& keys) {
        open(window);
        set_day(window, month, day);
        type(keys);
        finish();
    }
    static void enter_cash(const QString& window, const QString& day, const QString& keys) {
        open(window);
        fill_in_cell(window + ".dw_1", 1, "rq", day + "\n" + keys);
        finish();
    }
    static void finish() {
        save();
        press(Qt::Key_Escape);
        EXPECT_TRUE(open_windows().empty());
    }

    // All but the numbers and the times of day, which the windows give out themselves.
    static QStringList books() {
        // The left join keeps documents that have no lines, such as receipts of cash. Ordering by
        // date, kind and line lets the two readings be compared although the numbers differ.
        return stored(R"(
            SELECT date(rq), types, khmc, empname, document.amount, paid, line, spmc, spbh, ggdw, spys, ggxh,
                   mdmc, quantity, price, document_line.amount, unit_cost, cost
            FROM document LEFT JOIN document_line USING (bh) ORDER BY 1, 2, line)");
    }
};

TEST_F(WorkedExampleTest, TypedIntoTheWindowsItGivesTheSameBooks) {
    add_worked_example();
    const QStringList expected = books();
    SQLCA.execute("DELETE FROM document");

    enter_cash("w_finance_income_setvalue", "2024-01-01", "\n1000");
    enter_goods("w_ware_stock_setvalue", 1, 1, "茶杯\n6\n\n伞\n\n5\n\n");
    open("w_report_cred_temp");
    type("甲\n200");
    finish();
    enter_goods("w_ware_stock", 1, 20, "丙\n茶杯\n10\n3\n毛巾\n3\n\t门市\n\n10");
    enter_goods("w_ware_sales", 2, 10, "甲\n杯\n\n5\n10\n\n20");
    enter_cash("w_finance_outlay", "2024-02-29", "\n丙\n8\n5");
    enter_goods("w_ware_sales", 3, 1, "Nei\n\n毛巾\n4\n\t门市\n\n0");
    enter_cash("w_finance_income", "2024-03-01", "收回欠款\nO'Neil\n10");
    enter_goods("w_ware_sales_reback", 3, 5, "甲\n茶杯\n1\n\n\n4");
    enter_goods("w_ware_stock_reback", 3, 5, "丙\n茶杯\n1\n3\n\n0");
    enter_cash("w_finance_income", "2024-03-05", "预收款项\n乙\n50");
    enter_cash("w_finance_income", "2024-03-05", "借入款项\n甲\n100");
    EXPECT_EQ(said(), lines());
    EXPECT_EQ(books(), expected);

    // This sale was the fifth document entered above, hence its number. Six cups at 10 make 60,
    // and with 20 paid the slip must show 40 owing.
    open("w_ware_sales_modify", "XS00000005");
    fill_in_cell("w_ware_sales_modify.dw_1", 1, "xssl", "6");
    click("w_ware_sales_modify.cb_5");
    click("w_printchoose.cb_1");
    EXPECT_EQ(said(), lines("单据保存后才能打印，是否现在保存？"));
    EXPECT_EQ(heading_of("XS00000005"), "销售|2024-02-10 12:00:00|甲|系统管理员|60.0|20.0");
    const std::string slip = printed().remove(u' ').toStdString();
    for (const char* text : {"XS00000005", "茶杯白个610.0060.00", "陆拾元整", "本单欠款:40.00"})
        EXPECT_THAT(slip, testing::HasSubstr(text));
    // 3.375 is the unit cost of the cups, which has no place on a customer's slip.
    EXPECT_THAT(slip, testing::Not(testing::HasSubstr("3.375")));
}

}  // namespace
}  // namespace ledgerbox
