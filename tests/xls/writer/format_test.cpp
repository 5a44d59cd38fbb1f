/*
 * Checks how cell formats are set, shared, written and read back, and how colours find a place in
 * the workbook's palette. Formats given to cells or added to the workbook become font, number
 * format and XF records when it is closed. The tests then look either at the formats xlrd finds or
 * at the raw records, whose number shows whether equal formats were really shared.
 */
#include "xls/writer/n_dwr_colors.h"
#include "xls/writer/workbook_fixture.h"

namespace ledgerbox::xls::test {
namespace {

class Formats : public WorkbookFixture {
protected:
    // Writes a cell in each format, and returns the formats as they are read back.
    std::vector<ReadFormat> read_back(const std::vector<n_xls_format>& formats) {
        n_xls_worksheet& sheet = *workbook.of_add_worksheet();
        // One format to a row, so the result at index i belongs to the format at index i. The
        // workbook is closed afterwards, so palette colours must be chosen before this call.
        for (int row = 0; const n_xls_format& format : formats)
            put(sheet, ++row, 1, "x").cell_format = format;
        std::vector<ReadFormat> found;
        const ReadBook book = close_and_read();
        for (const auto& row : book.at(0).cells) found.push_back(row.at(0).format);
        return found;
    }
};

TEST(Format, SettersTranslateOrRefuse) {
    // Palette entries start at 8, so the small number 3 is moved up to 11, while 63 is used as it
    // is. Names are matched without regard to case or outer blanks. Numbers out of range and
    // unknown names become automatic.
    for (const auto& [choice, index] : {std::pair<ColorChoice, int>(3, 11),
                                        {63, 63},
                                        {64, automatic_color},
                                        {-20, automatic_color},
                                        {" Orange ", 53},
                                        {"teal", automatic_color}})
        EXPECT_EQ(choice.index, index);

    n_xls_format format;
    for (const int result :
         {format.of_set_rotation(181), format.of_set_rotation(-1), format.of_set_pattern(19),
          format.of_set_font_script(3), format.of_set_align("middle")})
        EXPECT_EQ(result, -1);
    // A refused value must leave the format exactly as it was.
    EXPECT_TRUE(format == n_xls_format());

    // An index and a text both name a number format. Setting the text resets the index, or the
    // older choice of 2 would remain beside "0%".
    format.of_set_num_format_index(2);
    format.of_set_num_format("0%");
    EXPECT_EQ(format.num_format_index, 0);
}

TEST_F(Formats, ShareARecordOnlyWhenAlike) {
    const n_xls_format money{.num_format = "#,##0.0 "};
    // A blank number format counts as the default one, which is format 1 and XF record 15. An XF
    // index is thus 14 more than the format's number: format 3 is record 17.
    EXPECT_EQ(workbook.of_add_format({.num_format = " "}), 1);
    EXPECT_EQ(workbook.of_find_format(money), std::nullopt);
    // A format not yet added falls back to the default record.
    EXPECT_EQ(workbook.of_find_xf_index(money), 15);
    EXPECT_EQ(workbook.of_add_format(money), 3);
    EXPECT_EQ(workbook.of_add_format(money), 3);
    EXPECT_EQ(workbook.of_find_xf_index(money), 17);
    // A blank and an underscore must stay distinct when formats are compared, in number formats as
    // well as in font names.
    EXPECT_EQ(workbook.of_add_format({.num_format = "#,##0.0_"}), 4);
    EXPECT_EQ(workbook.of_add_format({.num_format = money.num_format, .key_marker = true}), 5);
    EXPECT_EQ(workbook.of_add_format({{.font_name = "a b"}, "0.00"}), 6);
    EXPECT_EQ(workbook.of_add_format({{.font_name = "a_b"}, "0.00"}), 7);

    const QByteArray stream = close_and_read_stream();
    EXPECT_EQ(records_of(stream, RecordId::font).size(), 5u + 4);
    // Two texts need a record, "#,##0.0 " and "#,##0.0_". Formats 3 and 5 share the first, and
    // "0.00" is built into Excel.
    EXPECT_EQ(records_of(stream, RecordId::format).size(), 2u);
}

TEST_F(Formats, OfOneCellChangeNoOtherAndLeaveNoSpareRecords) {
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    n_xls_cell& first = put(sheet, 1, 1, "a");
    first.cell_format = n_xls_format{.h_align = 3};
    for (int col = 2; col <= max_columns; ++col) put(sheet, 1, col, "b").cell_format = first.cell_format;
    // The other cells share this format, so an edit has to detach a copy first. The borders 1 to 4
    // are only passed through and must leave no records: besides the 17 standard ones there are
    // two, the original and the one with border 5.
    for (int style = 1; style <= 5; ++style)
        first.cell_format.edit([=](n_xls_format& f) { f.border_top = style; });

    const ReadSheet found = close_and_read().at(0);
    EXPECT_EQ(std::tie(found.cell(1, 1).format.h_align, found.cell(1, 1).format.borders[2]),
              std::tuple(3, 5));
    EXPECT_EQ(std::tie(found.cell(1, 2).format.h_align, found.cell(1, 2).format.borders[2]),
              std::tuple(3, 0));
    EXPECT_EQ(records_of(read_stream(path), RecordId::xf).size(), 17u + 2);
}

TEST_F(Formats, ThatTheFileCannotHoldFallBackWithoutHarmToOtherFields) {
    // XF fields are packed side by side, so a value too large for its field would spill into the
    // next. An alignment of 9 is binary 1001, whose top bit would land on text wrapping. Hence the
    // check that wrapping is still off.
    const auto found = read_back({
        {{.font_name = "", .font_size = 0, .font_weight = 0, .font_color = -1}},
        {{.font_name = QString(300, u'宋'), .font_size = 5000}, QString(256, u'0')},
        {.h_align = 9,
         .rotation = 200,
         .bg_color = -1,
         .border_top = 1,
         .border_left = 2,
         .border_right = 17,
         .border_top_color = -1,
         .border_left_color = -1},
    });
    EXPECT_EQ(std::tie(found[0].font_name, found[0].font_size, found[0].weight, found[0].font_color),
              std::tuple("宋体", 10, 400, ""));
    // Names are cut to 31 characters and sizes to 409 points, but a number format that is too long
    // is replaced by General, since a cut one could mean something else.
    EXPECT_EQ(std::tie(found[1].font_name, found[1].font_size), std::tuple(QString(31, u'宋'), 409));
    EXPECT_EQ(found[1].number_format, "General");
    EXPECT_EQ(std::tie(found[2].h_align, found[2].wrap, found[2].rotation, found[2].pattern),
              std::tuple(0, false, 0, 0));
    EXPECT_THAT(found[2].borders, ElementsAre(2, 0, 1, 0));
    EXPECT_THAT(found[2].border_colors, testing::Each(""));
}

TEST_F(Formats, FillSolidlyWithEitherColourAloneAndTurnByTheAngle) {
    // One colour without a pattern gives a solid fill, pattern 1, in that colour, even if it was
    // set as the background. A pattern that was chosen stays, and an automatic background alone
    // fills nothing. Rotation 255 is Excel's value for stacked letters.
    const auto found = read_back({{.rotation = 1, .fg_color = 10},
                                  {.rotation = 135, .bg_color = 13},
                                  {.rotation = 255, .fg_color = 10, .bg_color = 13, .pattern = 4},
                                  {.bg_color = automatic_color}});
    const std::tuple<int, int, QString> expected[] = {
        {1, 1, "#FF0000"}, {135, 1, "#FFFF00"}, {255, 4, "#FF0000"}, {0, 0, ""}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::tie(found[i].rotation, found[i].pattern, found[i].fill), expected[i]);
}

TEST_F(Formats, TooManyForTheFileFailTheWrite) {
    // XF indexes have 16 bits, and the standard records already use some of them. Adding formats
    // doesn't fail, so the error shows up on closing, and no file is left behind.
    for (int i = 0; i < 0x10000; ++i) workbook.of_add_format({.num_format_index = i});
    EXPECT_EQ(workbook.of_close(), -1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Formats, CustomColoursNeverDisplaceTheFixedOnes) {
    n_dwr_colors colors(workbook);
    // The palette has 56 entries, 8 to 63. Custom colours fill it from the top, so 51 of them end
    // at 13 and leave 8 to 12 to black, white, red, green and blue.
    for (int i = 1; i <= 51; ++i) ASSERT_EQ(colors.of_get_palette_index(0x010101 * (100 + i)), 64 - i);
    // A colour already in the palette gets its old entry again instead of a new one.
    EXPECT_EQ(colors.of_get_palette_index(0x656565), 63);
    EXPECT_EQ(colors.of_get_palette_index(n_dwr_colors::transparent), 65);

    std::vector<n_xls_format> formats;
    // With the palette full, the nearest entry is taken without a message. Red is in the low byte
    // here, so 0x0505F0 is close to red, and 0xFF0000 is read back as "#0000FF".
    for (const int color : {0x787879, 0x0505F0, 0xFF0000, 0x00FF00, 0xFFFFFF, 0x000000})
        formats.push_back({{.font_color = colors.of_get_palette_index(color)}});
    QStringList found;
    for (const ReadFormat& format : read_back(formats)) found += format.font_color;
    EXPECT_THAT(found, ElementsAre("#787878", "#FF0000", "#0000FF", "#00FF00", "#FFFFFF", "#000000"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Formats, ThePaletteRefusesWhatItCannotHold) {
    // The index is checked first: this call has a bad red value too, but reports just the index.
    EXPECT_EQ(workbook.of_set_custom_color(64, 300, 0, 0), -1);
    EXPECT_EQ(workbook.of_set_custom_color(8, 0, 0, 256), -1);
    EXPECT_THAT(messages, ElementsAre("Error: Color index outside range: 8 <= index <= 63",
                                      "Error: Color component outside range: 0 <= color <= 255"));
}

TEST(Colours, OfTheSystemResolveWithinBounds) {
    // Plain colours, -1 and 0x20000000 come back unchanged, so a result isn't always an RGB value.
    // 0x08000005 and 0x0800001F differ in the low byte alone, yet one gives white and the other 0.
    for (const auto& [color, rgb] : {std::pair(255, 255),
                                     {-1, -1},
                                     {0x20000000, 0x20000000},
                                     {0x04000000, 0xF0F0F0},
                                     {0x08000005, 0xFFFFFF},
                                     {0x0800001F, 0},
                                     {0x02000000, 0},
                                     {0x7FFFFFFF, 0}})
        EXPECT_EQ(n_dwr_colors::of_to_rgb(color), rgb) << color;
}

}  // namespace
}  // namespace ledgerbox::xls::test
