/*
 * Exports column lists, some with no layout given and some with a grid or crosstab drawn by hand,
 * and checks the values, formats, merges and borders read back. The GoodsGrid tests share a list
 * of a title, a period line, headings, three rows and a total; the fixture makes it afresh for
 * each test, so a test may hide, filter or reset it. Border strings give left, right, top and
 * bottom, with 1 for a plain line and 3 for a dashed one.
 */
#include "xls/export/small_reports.h"

namespace ledgerbox::xls::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class GoodsGrid : public testing::Test {
protected:
    GoodsGrid() : list_(definition()) {
        list_.set_text(period_text, "2024-03-01 至 2024-03-31");
        // These rows hold the awkward cases: codes that look like numbers, a quote inside a text,
        // a text of nothing but blanks, a kind without a code, and empty values.
        fill(list_, {{"00123", "3\" 水管", Moment({2024, 3, 5}), 1, 12, 1234.5_d},
                     {"?", "!", Value(), 7, -1.25_d, Value()},
                     {"1e5", "   ", Value(), Value(), 0, 0.5_d}});
    }

    static ListDefinition definition() {
        Column kind = integer_column("kind", "类别");
        // Gives a word for 1 alone. The 7 in the second row has none and must come out as the
        // number itself.
        kind.code_table = {{1, "现货"}};
        return {.title = "商品",
                .columns = {text_column("spbh", "编号"), text_column("spmc", "名称", 200),
                            day_column("rq", "日期"), kind,
                            quantity_column("sl", "数量").colored("if(sl < 0, rgb(200, 0, 0), 0)"),
                            money_column("je", "金额").totalled()}};
    }

    DataStore list_;
};

TEST_F(GoodsGrid, ValuesKeepTheirTypesAndFormats) {
    const ReadSheet sheet = exported(list_);
    // 45356 is the sheet's day number for 2024-03-05. The total adds the amounts that are present:
    // 1234.5 + 0.5 = 1235.
    EXPECT_THAT(
        rows_of(sheet),
        ElementsAre("商品", "2024-03-01 至 2024-03-31", "编号|名称|日期|类别|数量|金额",
                    "00123|3\" 水管|45356|现货|12|1234.5", "?|!||7|-1.25", "1e5||||0|0.5", "合计|||||1235"));
    const auto kinds = [&](int row) {
        std::vector<Kind> found;
        for (const ReadCell& cell : sheet.cells[row - 1]) found.push_back(cell.kind);
        return found;
    };
    using enum Kind;
    EXPECT_THAT(kinds(4), ElementsAre(text, text, date, text, number, number));
    EXPECT_THAT(kinds(5), ElementsAre(text, text, blank, number, number, blank));
    EXPECT_THAT(kinds(6), ElementsAre(text, blank, blank, blank, number, number));
    EXPECT_EQ(sheet.cell(4, 3).format.number_format, "yyyy-mm-dd");
    // The format follows the value and not just the column: 12 has no decimals, and a pattern with
    // optional decimals would show it with a bare point at the end.
    EXPECT_EQ(sheet.cell(4, 5).format.number_format, "#,##0");
    EXPECT_EQ(sheet.cell(5, 5).format.number_format, "#,##0.####");
    EXPECT_EQ(sheet.cell(7, 6).format.number_format, "#,##0.00");
}

TEST_F(GoodsGrid, LooksLikeThePrintedPage) {
    const ReadSheet sheet = exported(list_);
    EXPECT_THAT(merges_of(sheet), ElementsAre("A1:F1", "A2:F2"));
    const ReadFormat &title = sheet.cell(1, 1).format, &heading = sheet.cell(3, 2).format;
    EXPECT_EQ(std::tuple(title.font_name, title.font_size, title.weight, title.h_align),
              std::tuple("宋体", 16, 700, 2));
    EXPECT_EQ(heading.fill, "#EEF1F5");
    EXPECT_EQ(sheet.cell(4, 6).format.h_align, 3);
    EXPECT_EQ(sheet.cell(4, 5).format.font_color, "#000000");
    EXPECT_EQ(sheet.cell(5, 5).format.font_color, "#C80000");
    for (int row = 1; row <= 7; ++row)
        for (int col = 1; col <= 6; ++col) EXPECT_EQ(borders(sheet, row, col), row < 3 ? "0000" : "1111");

    EXPECT_NEAR(sheet.rows.at(1).size, 40 * 4 / 4.9, 0.25);
    EXPECT_NEAR(sheet.rows.at(4).size, 24 * 4 / 4.9, 0.25);
    // The 0.72 that is part of each width has to come off first, or the widths would not compare
    // as 2 to 1.
    EXPECT_NEAR(sheet.columns.at(2).size - 0.72, 2 * (sheet.columns.at(1).size - 0.72), 0.3);
    EXPECT_EQ(std::tuple(sheet.paper, sheet.portrait, sheet.scale, sheet.frozen_rows),
              std::tuple(9, true, 100, 0));
    EXPECT_TRUE(sheet.fit_to_pages);
    EXPECT_THAT(sheet.margins, testing::Each(DoubleNear(0.468, 1e-9)));
}

TEST_F(GoodsGrid, ExportsWhatIsShownEvenIfThatIsNoRow) {
    for (const char* name : {"spmc", "rq", "kind", period_text}) list_.set_visible(name, false);
    list_.filter("sl >= 0");
    list_.sort("sl A");
    // The remaining columns close up, the period's row goes with its text, and the total covers
    // the rows the filter leaves: 0.5 + 1234.5.
    EXPECT_THAT(rows_of(exported(list_)),
                ElementsAre("商品", "编号|数量|金额", "1e5|0|0.5", "00123|12|1234.5", "合计||1235"));
    list_.reset();
    // With no rows left the headings stay and the total is 0, not empty.
    EXPECT_THAT(rows_of(exported(list_)), ElementsAre("商品", "编号|数量|金额", "合计||0"));
}

TEST_F(GoodsGrid, TakesAMarginColumnAndAGridBetweenNamedObjects) {
    const ReadSheet sheet = exported(list_, {.grid_first_object = period_text,
                                             .grid_last_object = "je",
                                             .group_header_mode = 2,
                                             .first_column = 2});
    EXPECT_EQ(rows_of(sheet)[2], "|编号|名称|日期|类别|数量|金额");
    EXPECT_THAT(merges_of(sheet), ElementsAre("B1:G1", "B2:G2"));
    // The grid starts at the period, its named first object, so B2 has borders. The title in B1
    // lies above it and A2 in the margin column, so both have none.
    EXPECT_EQ(borders(sheet, 2, 1) + borders(sheet, 1, 2) + borders(sheet, 2, 2), "000000001111");
    EXPECT_EQ(sheet.frozen_rows, 3);
    EXPECT_EQ(sheet.print_titles, "1:3");
}

TEST(Grid, BeginsAtTheHeadingsAndNotAtALabelAboveThem) {
    const DataStore list({.columns = {text_column("a", "甲")}, .texts = {{"t_1", "5", "合计："}}});
    const ReadSheet sheet = exported(list);
    EXPECT_EQ(borders(sheet, 2, 1), "0000");
}

TEST(Grid, AHiddenColumnTakesItsHeadingAlongButNotTheLines) {
    const auto list =
        report({text_column("a", "甲"), text_column("b", "乙"), text_column("c", "丙")}, {{"1", "2", "3"}},
               {.kind = Layout::Kind::Grid,
                .bands = {{"header", 24}, {"detail", 24}, {"footer", 24}},
                .objects = {text("header", "甲", {0, 0, 100, 20}), text("header", "乙", {100, 0, 100, 20}),
                            text("header", "丙", {200, 0, 100, 20}), field("detail", "a", {0, 0, 100, 20}),
                            field("detail", "b", {100, 0, 100, 20}),
                            with(field("detail", "c", {200, 0, 100, 20}), &Object::visible, false),
                            text("detail", "", {300, 0, 100, 20}, "sys_lastcol"),
                            text("footer", "完", {100, 2, 100, 20}), line("footer", 0, 22, 300, 22),
                            with(line("footer", 100, 0, 100, 22), &Object::pen, Pen::Dashed)}});
    // One column is hidden through the list and one by the layout, and both take their headings
    // along. The footer's lines run from 0 to 300 and down at x = 100; what remains of them is the
    // bottom and the dashed left border of the one column left, 3001.
    list->set_visible("a", false);
    const ReadSheet sheet = exported(*list);
    EXPECT_THAT(rows_of(sheet), ElementsAre("乙", "2", "完"));
    EXPECT_EQ(sheet.columns.size(), 1u);
    EXPECT_EQ(borders(sheet, 3, 1), "3001");
}

TEST(Crosstab, HeaderLevelsStackUnderTheTitle) {
    const auto list = report(
        {text_column("spmc", "商品"), money_column("q1", "一季"), money_column("q2", "二季")},
        {{"茶", 10, 20}},
        {.kind = Layout::Kind::Crosstab,
         .bands = {{"header[1]", 30},
                   {"header[2]", 20, 0xFFEECC},
                   {"header[3]", 20},
                   {"header[4]", 25},
                   {"detail", 20}},
         .objects = {text("foreground", "销售", {0, 0, 50, 30}, "report_title"),
                     text("foreground", "底", {0, 0, 300, 30}, "sys_back"),
                     text("header[2]", "2024", {100, 0, 200, 20}), text("header[4]", "商品", {0, 0, 100, 25}),
                     text("header[4]", "一季", {100, 0, 100, 25}),
                     text("header[4]", "二季", {200, 0, 100, 25}), field("detail", "spmc", {0, 0, 100, 20}),
                     field("detail", "q1", {100, 0, 100, 20}), field("detail", "q2", {200, 0, 100, 20})}});
    const ReadSheet sheet = exported(*list);
    // header[3] holds no object and gives no row, so row 3 is header[4], as its height of 25
    // pixels confirms below. The text of sys_back is not written, and the title from the
    // foreground gets a row of its own.
    EXPECT_THAT(rows_of(sheet), ElementsAre("销售", "|2024", "商品|一季|二季", "茶|10|20"));
    EXPECT_THAT(merges_of(sheet), ElementsAre("A1:C1", "B2:C2"));
    EXPECT_EQ(borders(sheet, 1, 1) + borders(sheet, 2, 1) + borders(sheet, 4, 3), "000011111111");
    // Joining the two fills checks both: header[2] has its colour and the row under it has none.
    EXPECT_EQ(sheet.cell(2, 1).format.fill + sheet.cell(3, 1).format.fill, "#FFEECC");
    EXPECT_NEAR(sheet.rows.at(3).size, 25 * 4 / 4.9, 0.25);
    EXPECT_EQ(sheet.cell(4, 2).kind, Kind::number);
}

}  // namespace
}  // namespace ledgerbox::xls::test
