/*
 * Exports grouped sales and checks where group bands, page breaks and runs of repeated values
 * begin and end. grouped_layout() and sparse_layout() supply the bands, and report() takes the
 * rows and then the groups, outermost first. Groups and runs end where a value changes from one
 * row to the next, so the order of the rows matters. Border strings give left, right, top and
 * bottom, and inside a run there is no line between the cells.
 */
#include "xls/export/small_reports.h"

namespace ledgerbox::xls::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<Column> columns = {text_column("area", "地区"), text_column("khmc", "客户"),
                                     money_column("je", "金额")};
// 乙 stands on both sides of the change from 东 to 西, so the inner group has to end there although
// its own column does not change.
const Rows sales = {{"东", "甲", 1}, {"东", "甲", 2}, {"东", "乙", 4}, {"西", "乙", 8}};

Layout grouped_layout() {
    constexpr Box left{0, 0, 100, 20}, right{100, 0, 100, 20};
    // header.1 is listed before header, yet header is written first. It has to stay at the front
    // of the list, because tests set its new_page through bands[0].
    return {.bands = {{"header.1", 20},
                      {"header", 20},
                      {"header.2", 20},
                      {"detail", 20},
                      {"trailer.2", 20},
                      {"trailer.1", 20},
                      {"summary", 20}},
            .objects = {text("header", "销售", left), field("header.1", "area", left),
                        field("header.2", "khmc", left), field("detail", "je", left),
                        computed("detail", "cumulativesum(je for all)", right),
                        computed("trailer.2", "khmc + '计' + sum(je for group 2)", left),
                        computed("trailer.1", "area + '计' + sum(je for group 1)", left),
                        computed("summary", "sum(je)", right)}};
}

TEST(Groups, CloseInnermostFirstThenBreakThePageThenOpen) {
    Layout layout = grouped_layout();
    layout.bands[0].new_page = true;
    const ReadSheet sheet = exported(*report(columns, sales, layout, {{"area"}, {"khmc"}}));
    EXPECT_THAT(rows_of(sheet), ElementsAre("销售", "东", "甲", "1|1", "2|3", "甲计3", "乙", "4|7", "乙计4",
                                            "东计7", "西", "乙", "8|15", "乙计8", "西计8", "|15"));
    // Row 10 is 东计7, so the break falls after the outer group's trailer and before 西. The first
    // group has the same flag but gets no break.
    EXPECT_THAT(sheet.row_breaks, ElementsAre(10));
    EXPECT_EQ(sheet.cell(16, 2).kind, Kind::number);
}

TEST(Groups, HeadersCanBecomeTitleRows) {
    const ReadSheet sheet =
        exported(*report(columns, sales, grouped_layout(), {{"area"}, {"khmc"}}), {.group_header_mode = 1});
    // The first group headers stand in the rows that are frozen and repeated, and the later ones,
    // 乙 and 西, are left out. The trailers still come at the end of each group.
    EXPECT_THAT(rows_of(sheet), ElementsAre("销售", "东", "甲", "1|1", "2|3", "甲计3", "4|7", "乙计4",
                                            "东计7", "8|15", "乙计8", "西计8", "|15"));
    EXPECT_EQ(sheet.frozen_rows, 3);
    EXPECT_EQ(sheet.print_titles, "1:3");
}

TEST(Groups, AreNotFollowedOnRequestNorWhenTheOnlyLevelBeginsPages) {
    // The header comes once, with the first row's 东, and the trailer once, after the last row,
    // with that row's 西 and its group's sum of 8. The bands of level 2 give nothing, as these
    // reports have one group.
    const Texts unbroken = {"销售", "东", "1|1", "2|3", "4|7", "8|15", "西计8", "|15"};
    Layout layout = grouped_layout();
    EXPECT_EQ(rows_of(exported(*report(columns, sales, layout, {{"area"}}), {.group_newpage = false})),
              unbroken);
    layout.bands[0].new_page = true;
    const ReadSheet sheet = exported(*report(columns, sales, layout, {{"area"}}));
    EXPECT_EQ(rows_of(sheet), unbroken);
    EXPECT_THAT(sheet.row_breaks, IsEmpty());
}

Layout sparse_layout() {
    const auto sparse = [](const char* column, int x) {
        return with(field("detail", column, {x, 0, 100, 20}), &Object::suppresses_repeats, true);
    };
    return {.kind = Layout::Kind::Grid,
            .bands = {{"detail", 20}, {"trailer.1", 20}},
            .objects = {sparse("area", 0), sparse("khmc", 100), field("detail", "je", {200, 0, 100, 20}),
                        text("trailer.1", "小计", {200, 0, 100, 20})}};
}

TEST(Runs, ShowAValueOnceAndLookLikeOneCell) {
    const ReadSheet sheet = exported(*report(columns,
                                             {{"东", "甲", 1},
                                              {"东", "甲", 2},
                                              {"东", "甲", 3},
                                              {"东", "西", 4},
                                              {"西", "西", 5},
                                              {"西", "西", 6},
                                              {"北", "西", 7}},
                                             sparse_layout()));
    // A value is shown again when one to its left changes: the second column has 西 in rows 4 and
    // 5, but row 5 begins a new value in the first.
    EXPECT_THAT(rows_of(sheet), ElementsAre("东|甲|1", "||2", "||3", "|西|4", "西|西|5", "||6", "北|西|7"));
    EXPECT_THAT(merges_of(sheet), IsEmpty());
    Texts drawn;
    for (int row = 1; row <= 7; ++row) drawn.push_back(borders(sheet, row, 1) + ' ' + borders(sheet, row, 2));
    // 1110 opens a run, 1100 goes on with it, 1101 closes it, and 1111 is a run of one row.
    EXPECT_THAT(drawn, ElementsAre("1110 1110", "1100 1100", "1100 1101", "1101 1111", "1110 1110",
                                   "1101 1101", "1111 1111"));
}

TEST(Runs, EndAtAGroupBandAndWithTheRows) {
    const ReadSheet sheet =
        exported(*report(columns, {{"东", "甲", 1}, {"东", "甲", 1}, {"东", "甲", 2}, {"东", "甲", 2}},
                         sparse_layout(), {{"je"}}));
    EXPECT_THAT(rows_of(sheet), ElementsAre("东|甲|1", "||1", "||小计", "东|甲|2", "||2", "||小计"));
    EXPECT_EQ(borders(sheet, 2, 1) + borders(sheet, 5, 1) + borders(sheet, 6, 1), "110111011111");

    Layout spaced = sparse_layout();
    // At four pixels the trailer is not written, but the run ends at it all the same, so 东 and 甲
    // appear again.
    spaced.bands.back().height = 4;
    EXPECT_THAT(rows_of(exported(*report(columns, {{"东", "甲", 1}, {"东", "甲", 2}}, spaced, {{"je"}}))),
                ElementsAre("东|甲|1", "东|甲|2"));
}

TEST(Runs, GoOnOverTheOtherRowsOfADetailBandOfTwo) {
    const Layout layout{
        .kind = Layout::Kind::Grid,
        .bands = {{"detail", 40}},
        .objects = {field("detail", "je", {100, 0, 100, 20}),
                    with(field("detail", "area", {0, 20, 100, 20}), &Object::suppresses_repeats, true)}};
    // The value stands in the lower of the band's two rows, so the upper row of the next band
    // belongs to the run if the value repeats. With 东, 东, 西 the run covers rows 2 to 4, and row 5,
    // above 西, is boxed alone; with 东 three times it goes on to row 6.
    const auto first_column = [](const ReadSheet& sheet) {
        std::string drawn;
        for (int row = 2; row <= 6; ++row) drawn += borders(sheet, row, 1) + ' ';
        return drawn;
    };
    const ReadSheet changing =
        exported(*report(columns, {{"东", "", 1}, {"东", "", 2}, {"西", "", 3}}, layout));
    EXPECT_THAT(rows_of(changing), ElementsAre("|1", "东", "|2", "", "|3", "西"));
    EXPECT_EQ(first_column(changing), "1110 1100 1101 1111 1111 ");
    const ReadSheet repeating =
        exported(*report(columns, {{"东", "", 1}, {"东", "", 2}, {"东", "", 3}}, layout));
    EXPECT_THAT(rows_of(repeating), ElementsAre("|1", "东", "|2", "", "|3", ""));
    EXPECT_EQ(first_column(repeating), "1110 1100 1100 1100 1101 ");
}

}  // namespace
}  // namespace ledgerbox::xls::test
