/*
 * Builds small reports from bands and objects placed by coordinates, exports them and compares the
 * sheet read back with expected cells, merges, borders and sizes. A Layout and a few rows go into
 * a DataStore through balances() or report(), exported() turns that into a ReadSheet, and
 * rows_of(), merges_of() and borders() reduce it to strings. A row's string joins its cells with
 * '|' and drops empty ones at the end. A border string has four digits, for left, right, top and
 * bottom: 0 is no line, 1 a plain one, 2 one of pen width 2, 3 a dashed one.
 */
#include "xls/export/small_reports.h"

namespace ledgerbox::xls::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A layout drawn in pixels, in other units.
Layout converted(Layout layout, Units units) {
    // Rounds to a whole unit, so sizes read back can be off by a fraction. Expressions are left as
    // they are, so this suits layouts whose geometry is in constants, as in ruled_table().
    const auto convert = [&](int& distance) {
        distance = int(std::lround(distance / pixels_per_unit(units)));
    };
    layout.units = units;
    for (Band& band : layout.bands) convert(band.height);
    for (Object& object : layout.objects)
        for (int* distance : {&object.x.constant, &object.y.constant, &object.width.constant,
                              &object.height.constant, &object.pen_width})
            convert(*distance);
    for (int* margin : {&layout.page.left, &layout.page.right, &layout.page.top, &layout.page.bottom})
        convert(*margin);
    return layout;
}

// +------+---------------+
// |      |     本期      |
// | 客户 +-------+-------+
// |      | 应收  | 已收  |
// +------+-------+-------+
Layout ruled_table() {
    // One line runs from right to left and one from bottom to top, and both must still become
    // borders. 客户 lies from 20 to 40, across the height of the line at 22, but that line begins at
    // x = 100, so the cell on the left stays undivided.
    Layout layout{
        .bands = {{"header", 62}, {"detail", 26}},
        .objects = {text("header", "客户", {4, 20, 92, 20}), text("header", "本期", {104, 2, 192, 18}),
                    text("header", "应收", {104, 32, 92, 18}), text("header", "已收", {204, 32, 92, 18}),
                    with(line("header", 300, 0, 0, 0), &Object::pen_width, 2),
                    line("header", 100, 22, 300, 22), line("header", 0, 60, 300, 60),
                    line("header", 200, 60, 200, 22), field("detail", "khmc", {4, 3, 92, 18}),
                    field("detail", "due", {104, 3, 92, 18}), field("detail", "paid", {204, 3, 92, 18}),
                    line("detail", 200, 0, 200, 25),
                    with(with(line("detail", 0, 25, 300, 25), &Object::pen, Pen::Dashed), &Object::color,
                         0x0000FF)},
        .page = {.landscape = true, .left = 96, .paper = 8, .zoom = 80}};
    // The line at x = 200 is not among these because in the header it stops at 22, below 本期.
    for (const int x : {0, 100, 300}) {
        layout.objects.push_back(line("header", x, 0, x, 60));
        layout.objects.push_back(line("detail", x, 0, x, 25));
    }
    return layout;
}

std::shared_ptr<DataStore> balances(const Layout& layout) {
    return report({text_column("khmc", "客户"), money_column("due", "应收"), money_column("paid", "已收")},
                  {{"007", 100, 40}, {"老王", -5, Value()}}, layout);
}

TEST(RuledTable, LinesBecomeBordersInEveryUnit) {
    for (const Units units :
         {Units::Pixels, Units::Native, Units::InchThousandths, Units::CentimetreThousandths}) {
        SCOPED_TRACE(int(units));
        const ReadSheet sheet = exported(*balances(converted(ruled_table(), units)));
        EXPECT_THAT(rows_of(sheet), ElementsAre("客户|本期", "|应收|已收", "007|100|40", "老王|-5"));
        EXPECT_THAT(merges_of(sheet), ElementsAre("A1:A2", "B1:C1"));
        EXPECT_TRUE(sheet.cell(1, 1).format.wrap);
        EXPECT_EQ(sheet.cell(3, 1).kind, Kind::text);

        Texts drawn;
        for (int row = 1; row <= 4; ++row)
            drawn.push_back(borders(sheet, row, 1) + ' ' + borders(sheet, row, 2) + ' ' +
                            borders(sheet, row, 3));
        // A line between two columns is the left border of the right-hand cell, and a line between
        // two rows is the bottom border of the upper one. So 1103, the last cell of row 3, has
        // plain lines left and right, nothing on top and the dashed line below.
        EXPECT_THAT(drawn,
                    ElementsAre("1020 1021 1121", "1001 1001 1101", "1003 1003 1103", "1003 1003 1103"));
        EXPECT_EQ(sheet.cell(4, 2).format.border_colors[3], "#0000FF");

        // From line to line, not from text to text.
        EXPECT_NEAR(sheet.rows.at(1).size, 22 * 4 / 4.9, 0.3);
        EXPECT_NEAR(sheet.rows.at(2).size, 38 * 4 / 4.9, 0.3);
        for (int col = 1; col <= 3; ++col) EXPECT_NEAR(sheet.columns.at(col).size, 400 / 30.0 + 0.72, 0.05);
        EXPECT_EQ(std::tuple(sheet.paper, sheet.portrait, sheet.scale), std::tuple(8, false, 80));
        EXPECT_FALSE(sheet.fit_to_pages);
        EXPECT_NEAR(sheet.margins[0], 1, 0.002);
    }
}

// The row without text stays because the lines at 20 and 55 enclose it. 带外 begins at 81 in a band
// of 80 and is dropped, and the detail band, 10 pixels high, gives no row for either customer.
TEST(FreeForm, EmptySpaceBetweenLinesKeepsItsRowAndSpacersAreSkipped) {
    const auto list = balances(
        {.bands = {{"header", 80}, {"detail", 10}},
         .objects = {text("header", "上", {0, 0, 150, 18}), line("header", 0, 20, 150, 20),
                     line("header", 0, 55, 150, 55), text("header", "下", {0, 58, 150, 18}),
                     with(line("header", 0, 78, 150, 78), &Object::tag, "screen"),
                     text("header", "带外", {0, 81, 150, 18}), field("detail", "khmc", {0, 0, 150, 10})}});
    // The blanks around the word do not count: it matches the tag, and the line at 78 is left out.
    // That is why the third row has no bottom border.
    const ReadSheet sheet = exported(*list, {.compare_text = " screen "});
    EXPECT_THAT(rows_of(sheet), ElementsAre("上", "", "下"));
    EXPECT_EQ(borders(sheet, 1, 1) + borders(sheet, 2, 1) + borders(sheet, 3, 1), "000100010000");
    EXPECT_NEAR(sheet.rows.at(2).size, 35 * 4 / 4.9, 0.25);
    EXPECT_NEAR(sheet.columns.at(1).size, 20.72, 0.05);
}

// The detail field makes one column from 0 to 300, so what the summary sets side by side becomes
// one text, spaced by position. Both objects at x = 50 start after eight character places: 缩进
// after eight blanks, the date after 日期, whose two characters count double, and four blanks.
TEST(FreeForm, ObjectsInOneColumnShareItsCellAndIndentsAreBlanks) {
    const Layout layout{
        .kind = Layout::Kind::Grid,
        .bands = {{"detail", 20}, {"summary", 80}},
        .objects = {field("detail", "khmc", {0, 0, 300, 20}), text("summary", "日期", {0, 0, 50, 20}),
                    with(computed("summary", "day", {50, 0, 80, 20}), &Object::format, "yyyy/m/d"),
                    computed("summary", "'a' + khmc + '''b'", {180, 0, 100, 20}),
                    text("summary", "缩进", {50, 20, 100, 20}),
                    computed("summary", "1 + 1", {50, 40, 100, 20}),
                    computed("summary", "1 / 0", {50, 60, 100, 20})}};
    const ReadSheet sheet = exported(*report({text_column("khmc", "客户"), day_column("day", "日期")},
                                             {{"王", Moment({2024, 3, 5})}}, layout));
    EXPECT_THAT(rows_of(sheet),
                ElementsAre("王", "日期    2024/3/5            a王'b", "        缩进", "2", ""));
    // The date is part of a longer text here, so its format shapes the words and not the cell. A
    // value alone in its cell, such as 1 + 1, stays a number despite its indent, and the division
    // by zero leaves a blank.
    EXPECT_EQ(sheet.cell(2, 1).format.number_format, "General");
    EXPECT_EQ(sheet.cell(4, 1).kind, Kind::number);
    EXPECT_EQ(sheet.cell(5, 1).kind, Kind::blank);
}

// 甲 opens a column at 100, so 大, from 0 to 200, covers two columns. 压 lies over the places of 甲
// and 乙: it is joined with 甲 in one cell, and 乙 keeps the next row instead of vanishing under a
// merge. 远 opens no column and goes into the third one behind blanks.
TEST(FreeForm, ASpanIsBoxedAllRoundAndCoversNoOtherValue) {
    const auto boxed = [](const Object& object) { return with(object, &Object::boxed, true); };
    const ReadSheet sheet = exported(*balances(
        {.bands = {{"header", 40}, {"summary", 40}, {"footer", 20}},
         .objects = {boxed(text("header", "大", {0, 0, 200, 40})), text("header", "一", {200, 0, 100, 20}),
                     text("header", "二", {200, 20, 100, 20}), text("summary", "压", {0, 0, 300, 40}),
                     text("summary", "甲", {100, 0, 100, 20}), text("summary", "乙", {200, 20, 100, 20}),
                     text("footer", "远", {900, 0, 100, 20})}}));
    EXPECT_EQ(borders(sheet, 1, 1) + ' ' + borders(sheet, 1, 2) + ' ' + borders(sheet, 2, 2),
              "1010 0110 0101");
    EXPECT_THAT(merges_of(sheet), testing::Contains("A1:B2"));
    const Texts rows = rows_of(sheet);
    EXPECT_THAT(rows, ElementsAre("大||一", "||二", testing::MatchesRegex("压 *甲"),
                                  testing::MatchesRegex(" *乙"), testing::MatchesRegex("\\|\\| *远")));
    EXPECT_THAT(merges_of(sheet), ElementsAre("A1:B2", "A3:C3", "A4:C4"));
}

TEST(FreeForm, PropertiesFollowTheRowAndFallBackOnTheirConstants) {
    Object due = field("detail", "due", {0, 0, 0, 20});
    // In the first row this gives 100 * 1.5 = 150, which brings the amount right up to the name at
    // x = 150.
    due.width = {0, "due * 1.5"};
    due.format = {"0", "if(due < 0, '0 ''欠''', '[Currency]')"};
    // This expression cannot be parsed, so the constant 黑体 holds in both rows. The size is 40 / 2
    // = 20 in the first row; in the second, paid is empty and the constant 12 holds.
    due.font = {.face = {"黑体", "nonsense("},
                .size = {12, "paid / 2"},
                .weight = {400, "if(due < 0, 700, 400)"},
                .italic = {false, "due < 0"}};
    due.alignment = {Alignment::Left, "if(due < 0, 2, 1)"};
    due.background = {transparent, "if(due < 0, rgb(255, 200, 0), 0)"};
    Object name = field("detail", "khmc", {150, 0, 100, 20});
    // With paid empty in the second row the condition gives no value, and the constant false hides
    // the name there.
    name.visible = {false, "paid > 0"};
    const ReadSheet sheet =
        exported(*balances({.bands = {{"detail", 20, {transparent, "if(getrow() = 1, rgb(1, 2, 3), -1)"}}},
                            .objects = {due, name}}));

    EXPECT_THAT(rows_of(sheet), ElementsAre("100|007", "-5"));
    const auto look = [&](int row) {
        const ReadFormat& format = sheet.cell(row, 1).format;
        return std::tuple(format.font_name.toStdString(), format.font_size, format.weight, format.italic,
                          format.h_align, format.fill.toStdString());
    };
    // Alignment numbers differ between layout and sheet: 1 from the expression is read back as 3,
    // while 2 stays 2. The first row shows the band's fill, as the object's own expression gives 0
    // there.
    EXPECT_EQ(look(1), std::tuple("黑体", 20, 400, false, 3, "#010203"));
    EXPECT_EQ(look(2), std::tuple("黑体", 12, 700, true, 2, "#FFC800"));
    EXPECT_TRUE(sheet.cell(1, 1).format.number_format.endsWith("#,##0.00"));
    EXPECT_EQ(sheet.cell(2, 1).format.number_format, "0 \"欠\"");
    EXPECT_EQ(sheet.cell(2, 2).format.fill, "");
}

TEST(FreeForm, AColourExpressionMayGiveASystemColourOrNone) {
    const auto on = [](const char* color, int x) {
        return with(text("header", "字", {x, 0, 100, 20}), &Object::background,
                    Property<Color>(0xFF0000, color));
    };
    const ReadSheet sheet = exported(
        *balances({.bands = {{"header", 20}}, .objects = {on("67108864", 0), on("536870912", 100)}}));
    EXPECT_EQ(sheet.cell(1, 1).format.fill, "#F0F0F0");
    EXPECT_EQ(sheet.cell(1, 2).format.fill, "");
}

TEST(FreeForm, ANumberIsKeptWhenATextRunsIntoItsCell) {
    // The text reaches into the next column, and gives that up instead of being spaced from the number.
    const ReadSheet sheet = exported(*balances({.bands = {{"header", 20}, {"summary", 20}},
                                                .objects = {text("header", "二", {100, 0, 100, 20}),
                                                            computed("summary", "1234567.5", {0, 0, 10, 20}),
                                                            text("summary", "元", {5, 0, 150, 20})}}));
    EXPECT_THAT(rows_of(sheet), ElementsAre("|二", "1234567.5元"));
}

// The second object shows the row after the band's first one. With two rows per band the third row
// stands alone in the second band; with 0 the band moves on by one row, so 2 and 3 appear twice.
TEST(FreeForm, ADetailBandMayShowSeveralRows) {
    Layout layout{.bands = {{"detail", 20}},
                  .objects = {field("detail", "n", {0, 0, 100, 20}),
                              with(field("detail", "n", {100, 0, 100, 20}), &Object::row_in_detail, 2)},
                  .rows_per_detail = 2};
    const auto rows = [&] {
        return rows_of(exported(*report({integer_column("n", "n")}, {{1}, {2}, {3}}, layout)));
    };
    EXPECT_THAT(rows(), ElementsAre("1|2", "3"));
    layout.rows_per_detail = 0;
    EXPECT_THAT(rows(), ElementsAre("1|2", "2|3", "3"));
}

TEST(FreeForm, HeadingsCanBeEvenedOut) {
    const auto list = balances({.bands = {{"header", 70}, {"detail", 20}},
                                .objects = {text("header", "表", {0, 0, 100, 20}, "report_title"),
                                            text("header", "本期", {0, 24, 200, 20}, "a_t"),
                                            text("header", "应收", {0, 48, 100, 20}, "b_t"),
                                            text("header", "已收", {100, 48, 100, 20}, "c_t"),
                                            text("header", "客户", {200, 48, 100, 20}, "d_t"),
                                            field("detail", "khmc", {200, 0, 100, 20})}});
    EXPECT_THAT(rows_of(exported(*list)), ElementsAre("表", "本期", "应收|已收|客户", "||007", "||老王"));
    // 客户 stands level with the lower headings and leaves a gap above. With these options it moves
    // up beside 本期 and is merged down to C3, the title is merged across the table, and the grid
    // begins below the title.
    const ReadSheet sheet = exported(*list, {.draw_grid = true, .use_title_object = true});
    EXPECT_THAT(rows_of(sheet), ElementsAre("表", "本期||客户", "应收|已收", "||007", "||老王"));
    EXPECT_THAT(merges_of(sheet), ElementsAre("A1:C1", "A2:B2", "C2:C3"));
    EXPECT_EQ(borders(sheet, 1, 1) + borders(sheet, 2, 1) + borders(sheet, 5, 1), "000011111111");
}

// In native units, as the sheet's column widths are: a character is 30 of them, and a reader adds 0.72.
std::vector<int> column_widths(const ReadSheet& sheet) {
    std::vector<int> widths;
    for (const auto& [col, column] : sheet.columns)
        widths.push_back(int(std::lround((column.size - 0.72) * 30)));
    return widths;
}

TEST(FreeForm, AnEdgeOpensAColumnBeyondTheToleranceOfTheLastOne) {
    const auto at = [](const char* words, int x, int y, int width) {
        return text("detail", words, {x, y, width, 20});
    };
    const auto sheet_of = [](std::vector<Object> objects) {
        return exported(*report({integer_column("n", "n")}, {{1}},
                                {.units = Units::Native, .bands = {{"detail", 100}}, .objects = objects}));
    };
    // 20 is within 30 of 0; 45 is not, and 100 is not within 30 of 45.
    const ReadSheet loose =
        sheet_of({at("a", 0, 0, 40), at("b", 20, 30, 40), at("c", 45, 60, 50), at("d", 100, 0, 60)});
    // Measured from edge to edge: 45 - 0, 100 - 45 and, up to the end of d, 160 - 100.
    EXPECT_THAT(column_widths(loose), ElementsAre(45, 55, 60));
    EXPECT_THAT(rows_of(loose), ElementsAre("a||d", "b", "|c"));

    // The inner lines of a table make its columns; what stands outside it keeps its own.
    const ReadSheet ruled = sheet_of({at("外左", 10, 0, 80), at("内", 150, 0, 40), at("外右", 350, 0, 70),
                                      line("detail", 100, 0, 100, 100), line("detail", 200, 0, 200, 100),
                                      line("detail", 300, 0, 300, 100)});
    // The sheet begins at 10, where 外左 does: 10 to 100, the ruled columns, 300 to 350 and 350 to
    // 420. 内 at 150 opens nothing, since it lies between two lines.
    EXPECT_THAT(column_widths(ruled), ElementsAre(90, 100, 100, 50, 70));
    EXPECT_THAT(rows_of(ruled), ElementsAre("外左|内|||外右"));
    EXPECT_EQ(borders(ruled, 1, 2) + borders(ruled, 1, 4) + borders(ruled, 1, 5), "100010000000");
}

TEST(FreeForm, ARowReachesDownToTheNextAndATallObjectSetsNoHeight) {
    const ReadSheet sheet = exported(
        *report({integer_column("n", "n")}, {{1}},
                {.units = Units::Native,
                 .bands = {{"detail", 200}},
                 .objects = {text("detail", "A", {0, 10, 40, 20}), text("detail", "B", {50, 15, 40, 20}),
                             text("detail", "G", {100, 60, 50, 100}), text("detail", "H", {0, 70, 60, 40}),
                             text("detail", "J", {0, 130, 60, 40})}}));
    // B is 5 units below A and H is 10 below G, near enough to share their rows. The rows start at
    // 0, 60 and 130 and the last ends with the band at 200, hence the heights 60, 70 and 70. G
    // reaches down to 160, so it is merged over two rows instead of stretching its own.
    EXPECT_THAT(rows_of(sheet), ElementsAre("A|B", "H||G", "J"));
    EXPECT_THAT(merges_of(sheet), testing::Contains("C2:C3"));
    std::vector<int> heights;
    for (const auto& [row, line] : sheet.rows) heights.push_back(int(std::lround(line.size * 4.9)));
    EXPECT_THAT(heights, ElementsAre(60, 70, 70));
}

// The two customers are there, but without a band nothing is written for them.
TEST(FreeForm, AnEmptyLayoutGivesAnEmptySheet) { EXPECT_THAT(rows_of(exported(*balances({}))), IsEmpty()); }

}  // namespace
}  // namespace ledgerbox::xls::test
