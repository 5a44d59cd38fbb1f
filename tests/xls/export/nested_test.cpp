/*
 * Exports reports that hold other reports in their bands, and checks that the inner rows go in at
 * the frame's place, keep their own look and share or add columns as their position asks. nested()
 * wraps an inner DataStore in an object, which becomes part of an outer layout that is exported as
 * usual. The inner store is either filled beforehand, as by numbers(), or refilled through
 * load_report for each outer row. Border strings give left, right, top and bottom, with 4 for a
 * dotted line.
 */
#include "xls/export/small_reports.h"

namespace ledgerbox::xls::test {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The text object is just a base with band, box and name; its words stay empty and its kind is
// changed. The store is shared with the caller, who can still refill it.
Object nested(const QString& name, const QString& band, Box box, std::shared_ptr<DataStore> list) {
    Object object = with(text(band, {}, box, name), &Object::kind, Object::Kind::Report);
    object.report = std::move(list);
    return object;
}

// 框外 starts at 101, outside the frames 100 wide that the tests give these reports, so it must not
// turn up in the expected rows.
std::shared_ptr<DataStore> numbers(const Rows& rows, int rows_per_detail = 1) {
    return report(
        {integer_column("n", "n")}, rows,
        {.bands = {{"detail", 20}},
         .objects = {field("detail", "n", {0, 0, 100, 20}), text("detail", "框外", {101, 0, 50, 20})},
         .rows_per_detail = rows_per_detail});
}

TEST(NestedReport, IsWrittenForEachOuterRowWithItsOwnLook) {
    const auto lines = report(
        {text_column("spmc", "商品"), money_column("je", "金额")}, {},
        {.bands =
             {{"header", 20, 0xCCDDEE}, {"header.1", 20}, {"detail", 30}, {"trailer.1", 20}, {"footer", 20}},
         .objects = {with(text("header", "明细", {0, 0, 200, 20}), &Object::boxed, true),
                     text("header.1", "组头", {0, 0, 100, 20}),
                     with(field("detail", "spmc", {0, 0, 100, 20}), &Object::suppresses_repeats, true),
                     with(field("detail", "je", {100, 0, 100, 20}), &Object::format, "0.00"),
                     with(line("detail", 0, 30, 200, 30), &Object::pen, Pen::Dotted),
                     computed("trailer.1", "sum(je for group 1)", {100, 0, 100, 20}),
                     text("footer", "页脚", {0, 0, 100, 20})}},
        {{"spmc"}});
    Object slot = nested("lines", "detail", {100, 24, 200, 100}, lines);
    // Refills the one inner store by the outer row, counted from 1: three lines for A, one for B.
    // It holds the variable by reference, so that has to live until the export is done.
    slot.load_report = [&](int row) {
        fill(*lines, row == 1 ? Rows{{"001", 1}, {"001", 2}, {"酒", 4}} : Rows{{"酒", 8}});
    };
    const ReadSheet sheet = exported(
        *report({text_column("bh", "单号")}, {{"A"}, {"B"}},
                {.bands = {{"detail", 130}}, .objects = {field("detail", "bh", {0, 0, 100, 20}), slot}}));

    // The inner header and group trailers are written, but 组头 from the group header and 页脚 from
    // the footer are not. 001 appears once in its run, and its trailer gives 1 + 2 = 3.
    EXPECT_THAT(rows_of(sheet), ElementsAre("A", "", "|明细", "|001|1", "||2", "||3", "|酒|4", "||4", "B", "",
                                            "|明细", "|酒|8", "||8"));
    EXPECT_THAT(merges_of(sheet), IsEmpty());
    EXPECT_EQ(sheet.cell(4, 2).kind, Kind::text);
    EXPECT_EQ(sheet.cell(12, 3).format.number_format, "0.00");
    // The boxed 明细 covers two columns without a merge, so its frame is split: 1011 has the left
    // side and 0111 the right. The 4 is the dotted line under the detail row.
    EXPECT_EQ(borders(sheet, 11, 2) + borders(sheet, 11, 3) + borders(sheet, 12, 3), "101101110004");
    EXPECT_EQ(sheet.cell(11, 3).format.fill + sheet.cell(11, 1).format.fill, "#CCDDEE");
    EXPECT_NEAR(sheet.rows.at(12).size, 30 * 4 / 4.9, 0.25);
    // The outer band, the second time, has taken on nothing of the nested one.
    EXPECT_EQ(borders(sheet, 9, 2), "0000");
    EXPECT_NEAR(sheet.rows.at(9).size, 24 * 4 / 4.9, 0.25);
}

TEST(NestedReport, TheNextBandBeginsAfterTheLongest) {
    const ReadSheet sheet = exported(
        *report({}, {},
                {.bands = {{"summary", 100}, {"footer", 20}},
                 .objects = {nested("long", "summary", {0, 0, 100, 40}, numbers({{1}, {2}, {3}})),
                             nested("short", "summary", {100, 0, 100, 40}, numbers({{7}})),
                             nested("below", "summary", {0, 50, 100, 40}, numbers({{4}, {5}, {6}}, 2)),
                             nested("beside", "summary", {100, 50, 100, 40}, numbers({{8}})),
                             text("footer", "完", {0, 0, 100, 20})}}));
    // Reports side by side share rows, and the next pair waits for the longer one: 2 and 3 come
    // before 4 and 8. The report below takes two rows to a band and shows the first of them, so 5
    // does not appear.
    EXPECT_THAT(rows_of(sheet), ElementsAre("", "1|7", "2", "3", "4|8", "6", "完"));
}

TEST(NestedReport, PushesDownWhatStandsBelowIt) {
    const ReadSheet sheet = exported(
        *report({text_column("bh", "单号")}, {{"A"}, {"B"}},
                {.bands = {{"detail", 175, 0xCCDDEE}},
                 .objects = {field("detail", "bh", {0, 0, 100, 20}),
                             nested("first", "detail", {0, 20, 100, 50}, numbers({{1}, {2}})),
                             line("detail", 0, 72, 100, 72), text("detail", "另", {0, 75, 100, 20}),
                             nested("second", "detail", {0, 100, 100, 50}, numbers({{3}})),
                             text("detail", "完", {0, 150, 100, 20}), line("detail", 0, 0, 0, 175)}}));

    EXPECT_THAT(rows_of(sheet),
                ElementsAre("A", "", "1", "2", "另", "", "3", "完", "B", "", "1", "2", "另", "", "3", "完"));
    EXPECT_EQ(sheet.cell(3, 1).kind, Kind::number);
    // The line at 72 becomes the top of the row of 另, after the inserted rows. The vertical line
    // still reaches the row of 完, which keeps its 175 - 150 = 25 pixels.
    EXPECT_EQ(borders(sheet, 1, 1) + borders(sheet, 5, 1) + borders(sheet, 8, 1), "100010101000");
    EXPECT_EQ(sheet.cell(8, 1).format.fill, "#CCDDEE");
    EXPECT_NEAR(sheet.rows.at(8).size, 25 * 4 / 4.9, 0.25);
}

TEST(NestedReport, GeometryIsWorkedOutOnItsOwnRows) {
    Object moved = field("detail", "n", {0, 0, 100, 20});
    // With n = 1 the field starts at 100 and falls in the second column. The outer report has no
    // columns or rows from which n could be worked out.
    moved.x.expression = "n * 100";
    const auto inner =
        report({integer_column("n", "n")}, {{1}},
               {.bands = {{"detail", 20}}, .objects = {text("detail", "n", {0, 0, 100, 20}), moved}});
    EXPECT_THAT(rows_of(exported(*report({}, {},
                                         {.bands = {{"summary", 40}},
                                          .objects = {nested("inner", "summary", {0, 0, 200, 40}, inner)}}))),
                ElementsAre("", "n|1"));
}

TEST(NestedReport, KeepsTheEmptySpaceBetweenItsOwnLines) {
    const auto inner = report({integer_column("n", "n")}, {{1}},
                              {.bands = {{"detail", 80}},
                               .objects = {field("detail", "n", {0, 0, 100, 20}),
                                           line("detail", 0, 22, 100, 22), line("detail", 0, 78, 100, 78)}});
    const ReadSheet sheet =
        exported(*report({text_column("bh", "单号")}, {{"A"}, {"B"}},
                         {.bands = {{"detail", 20}, {"summary", 80}},
                          .objects = {field("detail", "bh", {0, 0, 100, 20}),
                                      nested("inner", "summary", {0, 0, 100, 80}, inner)}}));
    EXPECT_THAT(rows_of(sheet), ElementsAre("A", "B", "", "1", ""));
    EXPECT_NEAR(sheet.rows.at(2).size, 20 * 4 / 4.9, 0.25);
    // The space between the inner lines is 78 - 22 = 56 pixels. The row of B keeps its own 20,
    // taking on nothing from the summary that follows.
    EXPECT_NEAR(sheet.rows.at(5).size, 56 * 4 / 4.9, 0.25);
}

// Both grids have columns at 0 and 100. The nested one's frame, if any, moves them right.
ReadSheet grid_with_grid_at(std::optional<int> frame_x) {
    const auto inner =
        report({integer_column("n", "n"), integer_column("m", "m")}, {{3, 4}},
               {.kind = Layout::Kind::Grid,
                .bands = {{"detail", 20}},
                .objects = {field("detail", "n", {0, 0, 100, 20}), field("detail", "m", {100, 0, 100, 20})}});
    std::vector<Object> objects{
        text("header", "甲", {0, 0, 100, 20}), text("header", "乙", {100, 0, 100, 20}),
        field("detail", "a", {0, 0, 100, 20}), field("detail", "b", {100, 0, 100, 20})};
    if (frame_x) objects.push_back(nested("inner", "summary", {*frame_x, 0, 200, 40}, inner));
    return exported(*report({integer_column("a", "a"), integer_column("b", "b")}, {{1, 2}},
                            {.kind = Layout::Kind::Grid,
                             .bands = {{"header", 20}, {"detail", 20}, {"summary", 40}},
                             .objects = objects}));
}

TEST(NestedReport, SharesTheColumnsOfAGridAtTheirPlaceAndTakesItsOwnElsewhere) {
    const ReadSheet alone = grid_with_grid_at({});
    ASSERT_EQ(alone.columns.size(), 2u);
    struct Case {
        int frame_x;
        Texts rows;
        size_t columns;
    };
    // 8 pixels is just within the tolerance.
    for (const Case& each : {Case{0, {"甲|乙", "1|2", "", "3|4"}, 2}, Case{8, {"甲|乙", "1|2", "", "3|4"}, 2},
                             Case{200, {"甲|乙", "1|2", "", "||3|4"}, 4}}) {
        SCOPED_TRACE(each.frame_x);
        const ReadSheet sheet = grid_with_grid_at(each.frame_x);
        // A frame at 0 or 8 puts 3 and 4 under the outer columns; one at 200 begins where those
        // end and adds two. The widths must equal a plain column's, so an offset of 8 may not
        // split a column or shift its edge.
        EXPECT_EQ(rows_of(sheet), each.rows);
        EXPECT_THAT(merges_of(sheet), IsEmpty());
        std::vector<double> widths;
        for (const auto& [col, column] : sheet.columns) widths.push_back(column.size);
        EXPECT_THAT(widths, AllOf(SizeIs(each.columns), Each(DoubleNear(alone.columns.at(1).size, 0.05))));
    }
}

}  // namespace
}  // namespace ledgerbox::xls::test
