/*
 * Tests what a worksheet accepts and how its cells, spans, sizes, page setup and panes reach the
 * file. Most tests call setters on the sheet, close the workbook, and compare the hex data of one
 * kind of record or the values that a reader finds. The conversions of texts, sizes and passwords
 * are tested directly, without a file.
 */
#include "xls/writer/sheet/cell_number.h"
#include "xls/writer/workbook_fixture.h"

namespace ledgerbox::xls::test {
namespace {

class Worksheet : public WorkbookFixture {
protected:
    // Puts the number 1 in the first cell of a span. The last row and column are inclusive and
    // count from 1, so (1, 2, 2, 4) covers B1:D2.
    n_xls_cell& span(int row, int col, int last_row, int last_col, const n_xls_format& format) {
        n_xls_cell& cell = put(sheet, row, col, "1", TypeLetter::N);
        cell.span_last_row = last_row;
        cell.span_last_col = last_col;
        cell.cell_format = format;
        return cell;
    }

    // The data of every record of a kind, in hex.
    std::string written(RecordId id) {
        QByteArrayList found;
        for (const RawRecord& record : records_of(close_and_read_stream(), id)) found += record.data.toHex();
        return found.join(' ').toStdString();
    }

    // Initialized after the base class but before SetUp, so the sheet is added before the workbook
    // gets its path.
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
};

TEST(CellNumber, ReadsWhatIsOfItsTypeAndNothingElse) {
    using enum TypeLetter;
    // Days count from 1899-12-30 as 0, so 1900-01-01 is 2 and 1900/3/1 is 2 + 31 + 28 = 61. D
    // drops the time of day, T drops the date and fractions of a second, and DT keeps both, so
    // noon on day 2 is 2.5. An empty result means that the text is not a number of that type.
    const std::tuple<TypeLetter, QString, std::optional<double>> cases[] = {
        {N, "+12.5", 12.5},
        {N, "-.5e2", -50},
        {N, "12元", {}},
        {N, "1,234", {}},
        {N, "+-1", {}},
        {N, "nan", {}},
        {N, "1e999", {}},
        {D, "1900/3/1", 61},
        {D, " 1899-12-31 23:00:00 ", 1},
        {D, "2024-13-01", {}},
        {D, "2024-01-011", {}},
        {D, "12:00", {}},
        {T, "6:00", 0.25},
        {T, "23:59:59.999", 86399 / 86400.0},
        {T, "2024-01-01 12:00", 0.5},
        {T, "24:00:00", {}},
        {DT, "1900-01-01T12:00:00", 2.5},
        {DT, "1900-01-01", 2},
        {DT, "1900-01-01 noon", {}},
    };
    for (const auto& [type, text, number] : cases)
        EXPECT_EQ(cell_number(text, type), number) << text.toStdString();
}

TEST_F(Worksheet, WritesOnlyTheCellsThatWereAskedForAndNotRemoved) {
    n_xls_cell* kept = &put(sheet, 3, 5, "留");
    put(sheet, 3, 2, "删");
    // Asking for a cell is enough to create it, and it is written as a blank one.
    sheet.of_get_cell(4, 3);
    sheet.of_remove_cell(3, 5);
    sheet.of_remove_cell(3, 2);
    sheet.of_remove_cell(9, 9);
    for (const auto& [row, col] : {std::pair(3, 5), {3, 4}, {3, 6}, {9, 1}, {0, 0}})
        EXPECT_EQ(sheet.of_find_cell(row, col), nullptr);
    // Asking for a removed cell brings back the same object with its text, so references to it
    // stay usable.
    EXPECT_EQ(sheet.of_get_cell(3, 5), kept);

    const ReadSheet found = close_and_read().at(0);
    EXPECT_THAT(found.values(3), ElementsAre("", "", "", "", "留"));
    EXPECT_EQ(std::tie(found.cell(3, 2).kind, found.cell(4, 3).kind), std::tuple(Kind::absent, Kind::blank));
    // First row, row after the last, first column, column after the last, counted from 0. The
    // cells left are in rows 3 and 4 and columns 3 to 5, hence 2, 4, 2, 5. The removed cell in
    // column 2 would have made the first column 1.
    EXPECT_EQ(written(RecordId::dimensions),
              "02000000"
              "04000000"
              "0200"
              "0500"
              "0000");
}

TEST_F(Worksheet, RefusesPositionsOffTheSheet) {
    for (const auto& [row, col] : {std::pair(0, 1), {1, 0}, {65537, 1}, {1, 257}})
        EXPECT_EQ(sheet.of_get_cell(row, col), nullptr);
    // Merges count from 1 as cells do, so row 0 is refused. of_set_row and of_set_column_width
    // count from 0, so 65536 and 256 are already outside.
    const std::vector results = {sheet.of_merge_cells(1, 1, 2, 257),
                                 sheet.of_merge_cells(0, 1, 2, 2),
                                 sheet.of_set_row(65536, 20),
                                 sheet.of_set_column_width(256, 9),
                                 sheet.of_set_print_area(0, 0, 65536, 1),
                                 sheet.of_repeat_rows(-1, 0),
                                 sheet.of_repeat_columns(0, 256),
                                 sheet.of_add_hbreak(65537),
                                 sheet.of_add_vbreak(257),
                                 sheet.of_freeze_panes(65536, 0),
                                 sheet.of_thaw_panes(1, 1, 0, 256),
                                 sheet.of_set_selection(0, 256),
                                 sheet.of_insert_bitmap(65536, 0, "a.bmp")};
    EXPECT_THAT(results, testing::Each(-1));
    // One message for each refusal: 4 cells and 13 calls make 17.
    EXPECT_EQ(messages,
              QStringList(4 + results.size(), "Error: Position outside range: 65536 rows, 256 columns"));
    EXPECT_EQ(close_and_read().at(0).row_count(), 0);
}

TEST_F(Worksheet, OrdersTheCornersOfMergesAndSkipsOverlaps) {
    // The corners may come in any order. The two refused ranges share cells with B2:D5, while the
    // last two accepted ones only touch it.
    EXPECT_EQ(sheet.of_merge_cells(5, 4, 2, 2), 1);
    EXPECT_EQ(sheet.of_merge_cells(2, 2, 5, 4), -1);
    EXPECT_EQ(sheet.of_merge_cells(1, 3, 9, 3), -1);
    EXPECT_EQ(sheet.of_merge_cells(1, 1, 1, 256), 1);
    EXPECT_EQ(sheet.of_merge_cells(2, 5, 3, 256), 1);
    EXPECT_THAT(close_and_read().at(0).merges, ElementsAre("B2:D5", "1:1", "E2:IV3"));
}

TEST_F(Worksheet, SpreadsASpansFormatOverBlankCellsOnly) {
    span(1, 2, 2, 4, {.num_format = "0.0", .border_left = 1});
    // The cell in the last corner supplies the span's right and bottom borders, 6 and 2. Left
    // comes from the first cell, and so does top, which is why the 5 here is ignored.
    sheet.of_get_cell(2, 4)->cell_format =
        n_xls_format{.border_bottom = 2, .border_top = 5, .border_right = 6};
    put(sheet, 1, 3, "值");
    // A removed cell counts as free and is filled, whereas the text in column 3 stays.
    put(sheet, 1, 4, "删").removed = true;
    // This span shares cell (2, 2) with the first one, which got there first and keeps its "0.0".
    span(2, 1, 3, 2, {.num_format = "0%"});
    span(5, 1, 6, 2, {.border_top = 1});

    const ReadSheet found = close_and_read().at(0);
    EXPECT_THAT(found.values(1), ElementsAre("", "1", "值", ""));
    for (const auto& [row, col] : {std::pair(1, 2), {1, 4}, {2, 2}, {2, 3}, {2, 4}}) {
        EXPECT_EQ(found.cell(row, col).format.number_format, "0.0") << row << ',' << col;
        EXPECT_THAT(found.cell(row, col).format.borders, ElementsAre(1, 6, 0, 2));
    }
    EXPECT_EQ(found.cell(3, 2).format.number_format, "0%");
    EXPECT_EQ(found.cell(5, 2).kind, Kind::absent) << "no number format, no filling";
    // The first span fills (1, 4), (2, 2), (2, 3) and (2, 4). The second adds only (3, 1) and (3,
    // 2).
    EXPECT_EQ(records_of(read_stream(path), RecordId::blank).size(), 4u + 2) << "each position once";
}

TEST_F(Worksheet, EndsASpanAtTheSheetsEdge) {
    // Only the span's first cell and the one to its right are on the sheet, so a single blank is
    // written, in row ffff and column ff, both counted from 0.
    span(max_rows, max_columns - 1, 70000, 300, {.num_format = "0"});
    EXPECT_EQ(written(RecordId::blank),
              "ffff"
              "ff00"
              "1100");
}

TEST_F(Worksheet, KeepsTheLatestOfEachSettingOfAColumnOrRow) {
    n_xls_format format{.num_format = "0.000"};
    // The columns are given last to first and are put in order. The calls after this one change
    // only column 1's width and hidden state and leave its format alone.
    sheet.of_set_column(2, 0, 30, &format, true);
    sheet.of_set_column_width(1, 10.5);
    sheet.of_set_column_hidden(1, false);
    sheet.of_set_column_format(4, format);
    sheet.of_set_row(6, 40);
    sheet.of_set_row_format(6, format);
    sheet.of_set_row(6, 20.25);
    sheet.of_set_row_hidden(6, true);
    // Changed after the setters have run, so "0.000" in the results shows that they keep a copy.
    format.num_format = "0%";

    // Column, column, width, format 17, hidden.
    EXPECT_EQ(written(RecordId::colinfo),
              "040004002609110000000000 02000200b81e110001000000 "
              "01000100380b110000000000 00000000b81e110001000000");
    // The later height wins: 20.25 points at 20 units each are 405, or 0x195. The row keeps the
    // format set between the two heights.
    EXPECT_EQ(written(RecordId::row), "060000000000950100000000e0011100");
    const ReadSheet found = read_with_xlrd(path).at(0);
    EXPECT_EQ(found.columns.at(2).format.number_format, "0.000");
    EXPECT_EQ(found.rows.at(7).format.number_format, "0.000");
}

TEST_F(Worksheet, WritesNoZeroThatTheFileForbids) {
    sheet.of_set_row(0, 0);
    put(sheet, 1, 1, "-0.00", TypeLetter::N);
    EXPECT_EQ(written(RecordId::row), "000000000000ff000000000060010f00") << "hidden, at the usual height";
    // The eight bytes of the value are all zero. A negative zero would end in 80.
    EXPECT_EQ(written(RecordId::number), "000000000f000000000000000000");
}

TEST(Sizes, AreRoundedAndClamped) {
    // From one character up, a width is 256 units a character plus 184: 1.28 gives 511.68, rounded
    // to 512. By that rule 0.5 would be 312, so narrower widths follow another one. Above 255 the
    // width stays at the maximum, and NaN counts as 0.
    for (const auto& [characters, units] : {std::pair(0.5, 230),
                                            {1, 440},
                                            {1.28, 512},
                                            {8.43, 2342},
                                            {255, 65464},
                                            {300, 65464},
                                            {-4, 0},
                                            {qQNaN(), 0}})
        EXPECT_EQ(n_xls_worksheet::of_calc_width(characters), units) << characters;
    // Heights are rounded to quarter points, then multiplied by 20: 12.1 becomes 12 and gives 240,
    // while 12.125 goes up to 12.25 and gives 245.
    for (const auto& [points, twips] :
         {std::pair(12.1, 240), {12.125, 245}, {12.875, 260}, {4000, 8190}, {-1, 0}})
        EXPECT_EQ(n_xls_worksheet::of_calc_height(points), twips) << points;
}

TEST_F(Worksheet, KeepsItsPageSetupWhenASettingIsRefused) {
    sheet.of_set_print_scale(400);
    sheet.of_fit_to_pages(1, 0);
    sheet.of_set_header(QString(254, u'页'));
    sheet.of_set_margin_top(0.25);
    sheet.of_set_margin_right(2);
    sheet.of_hide_gridlines(2);
    // Out of order, with a duplicate and a 0. The file gets them sorted, once each and without the
    // 0.
    for (const int row : {20, 0, 5, 20, 12}) sheet.of_add_hbreak(row);
    sheet.of_add_vbreak(4);
    for (const int result :
         {sheet.of_set_print_scale(9), sheet.of_set_zoom(401), sheet.of_set_header(QString(255, u'a')),
          sheet.of_set_footer(QString(255, u'a'))})
        EXPECT_EQ(result, -1);
    EXPECT_THAT(messages, ElementsAre("Error: Print scale scale outside range: 10-400",
                                      "Error: Zoom factor outside range: 10-400",
                                      "Error: Header string must be less than 255 characters",
                                      "Error: Footer string must be less than 255 characters"));

    const ReadSheet found = close_and_read().at(0);
    EXPECT_EQ(std::tie(found.scale, found.fit_to_pages, found.zoom, found.gridlines),
              std::tuple(400, true, 100, false));
    EXPECT_EQ(std::tie(found.header, found.footer), std::tuple(QString(254, u'页'), ""));
    // The second and third are the right and top margins set above. The other two were not
    // touched.
    EXPECT_THAT(found.margins, ElementsAre(0.75, 2, 0.25, 1));
    EXPECT_THAT(found.row_breaks, ElementsAre(5, 12, 20));
    EXPECT_THAT(found.column_breaks, ElementsAre(4));
}

TEST_F(Worksheet, PutsTheSelectionInTheLastPane) {
    sheet.of_freeze_panes(1, 0);
    sheet.of_set_selection(5, 3, 2, 1);
    n_xls_worksheet& split = *workbook.of_add_worksheet();
    split.of_freeze_panes(3, 3);
    // The split replaces the freeze set just before, so this sheet has one pane record and no
    // frozen rows.
    split.of_thaw_panes(15, 2);
    workbook.of_add_worksheet();

    EXPECT_EQ(written(RecordId::pane), "00000100010000000200 69022b02000000000000");
    // The active cell stays (5, 3), while the range's corners are put in order: rows 2 to 5,
    // columns 1 to 3. The first byte is the pane, 2 below the frozen row and 3 on the sheet
    // without panes.
    EXPECT_EQ(written(RecordId::selection),
              "020500030000000100020005000103 000000000000000100000000000000 "
              "030000000000000100000000000000");
    EXPECT_EQ(read_with_xlrd(path).at(1).frozen_rows, 0);
}

TEST(Password, IsHashedOverItsGbkBytesAtAnyLength) {
    // The file format's own description of the hash, which works from the last byte to the first.
    const auto verifier = [](const QByteArray& bytes) {
        int hash = 0;
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
            hash ^= quint8(*byte);
            // Rotates 15 bits to the left by one. The single byte 0x61 becomes 0xC2, and with the
            // length 1 and the constant the result is 0xCE88.
            hash = (hash << 1 & 0x7FFF) | hash >> 14;
        }
        return hash ^ int(bytes.size()) ^ 0xCE4B;
    };
    // An empty password is a case of its own: the formula would give 0xCE4B.
    EXPECT_EQ(n_xls_worksheet::of_encode_password(""), 0);
    // 30 characters but 45 bytes, as "茶" takes two in GBK. The hash must use the byte count.
    EXPECT_EQ(n_xls_worksheet::of_encode_password(QString("a茶").repeated(15)),
              verifier(QByteArray("a\xb2\xe8").repeated(15)));
}

}  // namespace
}  // namespace ledgerbox::xls::test
