// What both xlrd and LibreOffice must find in a written file.

#include "xls/writer/n_dwr_colors.h"
#include "xls/writer/workbook_fixture.h"

namespace ledgerbox::xls::test {
namespace {

// A named way to read a file back. Both functions return the same structure, so a test can state
// its expectations once for either program.
struct Reader {
    const char* name;
    ReadBook (*read)(const QString&);
};

// GoogleTest finds this through the namespace of Reader and prints the name in its output, instead
// of the raw bytes of the struct.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

class Readers : public WorkbookFixture, public testing::WithParamInterface<Reader> {
protected:
    // Finishes the workbook before reading it, so a test calls this after its last change.
    ReadBook read() { return close_and_read(GetParam().read); }
};

INSTANTIATE_TEST_SUITE_P(Both, Readers,
                         testing::Values(Reader{"xlrd", read_with_xlrd},
                                         Reader{"LibreOffice", read_with_libreoffice}));

TEST_P(Readers, OpenAnEmptyWorkbook) {
    // No sheet was added, but an Excel file needs at least one, so closing supplies it, selected
    // and empty.
    const ReadBook book = read();
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book[0].name, "Sheet1");
    EXPECT_EQ(book[0].row_count(), 0);
    EXPECT_TRUE(book[0].selected);
    EXPECT_FALSE(book[0].is_protected);
}

TEST_P(Readers, FindValuesOfEveryType) {
    using enum TypeLetter;
    // Type letters are a wish that the text may not fulfil. " -1234.5 " becomes a number in spite
    // of its blanks, but "  合计" stays text and keeps them. 2023-02-29 doesn't exist and stays text
    // too. Dates count in days, so 18:00 on day 45351 is 45351.75.
    const struct {
        TypeLetter type;
        const char* given;
        const char* num_format;
        Kind kind;
        const char* value;
    } cases[] = {
        {S, "茉莉花茶 𠮷", "", Kind::text, "茉莉花茶 𠮷"},
        {S, "00123", "", Kind::text, "00123"},
        {S, "一\r\n二\r三", "", Kind::text, "一\n二\n三"},
        {N, " -1234.5 ", "#,##0.00", Kind::number, "-1234.5"},
        {N, "  合计", "", Kind::text, "  合计"},
        {N, "  ", "0.00", Kind::blank, ""},
        {D, "2024-02-29", "yyyy-mm-dd", Kind::date, "45351"},
        {D, "2023-02-29", "yyyy-mm-dd", Kind::text, "2023-02-29"},
        {T, "06:00:00", "h:mm:ss", Kind::date, "0.25"},
        {DT, "2024-02-29 18:00:00", "yyyy-mm-dd hh:mm", Kind::date, "45351.75"},
    };
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    for (int row = 0; const auto& c : cases)
        put(sheet, ++row, 1, c.given, c.type).cell_format = n_xls_format{.num_format = c.num_format};
    // Sets the number directly, without going through text. Row 20 lies below the ten cases, and
    // the value has to come back without rounding.
    sheet.of_get_cell(20, 1)->value_number = 0.1;

    const ReadSheet found = read().at(0);
    EXPECT_EQ(found.cell(20, 1).number, 0.1);
    for (int row = 0; const auto& c : cases) {
        EXPECT_EQ(found.cell(++row, 1).kind, c.kind) << c.given;
        EXPECT_THAT(found.values(row), ElementsAre(c.value)) << c.given;
    }
    // Row 4 holds the case with this format.
    EXPECT_EQ(found.cell(4, 1).format.number_format, "#,##0.00");
}

TEST_P(Readers, FindFontsColoursAndBorders) {
    n_dwr_colors colors(workbook);
    n_xls_format format;
    format.of_set_font("WenQuanYi Micro Hei");
    format.of_set_size(16);
    format.of_set_bold(true);
    format.of_set_italic(true);
    format.of_set_font_strikeout(true);
    format.of_set_underline(2);
    // Colours have red in the low byte, so 0x563412 is read back as "#123456".
    format.of_set_color(colors.of_get_palette_index(0x563412));
    format.of_set_bg_color(colors.of_get_palette_index(0xEEDDCC));
    // One setter serves both directions: "right" sets the horizontal alignment and " VCenter" the
    // vertical one, whatever its case and leading blank.
    format.of_set_align("right");
    format.of_set_align(" VCenter");
    format.of_set_text_wrap(true);
    format.of_set_rotation(45);
    format.of_set_locked(false);
    format.of_set_left(1);
    format.of_set_right(2);
    format.of_set_top(5);
    format.of_set_bottom(6);
    // Colours all four sides, so it has to come before the calls for single sides, which it would
    // otherwise overwrite. Left and top remain navy.
    format.of_set_border_color("navy");
    format.of_set_right_color("red");
    format.of_set_bottom_color("lime");
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    put(sheet, 2, 2, "标题").cell_format = format;
    // An unformatted cell in the same column, to show that nothing spills over from the styled
    // one.
    put(sheet, 4, 2, "正文");

    const ReadSheet found = read().at(0);
    const ReadFormat& styled = found.cell(2, 2).format;
    EXPECT_EQ(std::tie(styled.font_name, styled.font_size, styled.weight, styled.underline),
              std::tuple("WenQuanYi Micro Hei", 16, 700, 2));
    EXPECT_TRUE(styled.italic && styled.struck_out && styled.wrap && !styled.locked);
    // A background colour alone is written as a solid pattern, hence the 1.
    EXPECT_EQ(std::tie(styled.font_color, styled.pattern, styled.fill), std::tuple("#123456", 1, "#CCDDEE"));
    EXPECT_EQ(std::tie(styled.h_align, styled.v_align, styled.rotation), std::tuple(3, 1, 45));
    EXPECT_THAT(styled.borders, ElementsAre(1, 2, 5, 6));
    EXPECT_THAT(styled.border_colors, ElementsAre("#000080", "#FF0000", "#000080", "#00FF00"));

    const ReadFormat& plain = found.cell(4, 2).format;
    EXPECT_EQ(std::tie(plain.font_size, plain.weight, plain.pattern), std::tuple(10, 400, 0));
    EXPECT_THAT(plain.borders, ElementsAre(0, 0, 0, 0));
}

TEST_P(Readers, FindEachSheetWithItsOwnSettings) {
    n_xls_worksheet& balances = *workbook.of_add_worksheet("应收账款");
    put(balances, 1, 1, "客户余额");
    // Cells and merged ranges count from 1, but the settings below count rows and columns from 0.
    // Column width 1 therefore belongs to the second column, found at 2, and repeated rows 0 to 1
    // are read as "1:2".
    balances.of_merge_cells(1, 1, 2, 3);
    balances.of_set_column_width(1, 20);
    balances.of_set_column_hidden(4, true);
    balances.of_set_row(0, 30);
    balances.of_repeat_rows(0, 1);
    balances.of_freeze_panes(2, 1);

    n_xls_worksheet& statement = *workbook.of_add_worksheet("对账单");
    put(statement, 9, 3, "客户余额");
    // Takes the selection away from the first sheet, which would otherwise have it.
    statement.of_activate();
    statement.of_protect("password");
    // Row and column of the first corner, then of the last: 8 and 2 counted from 0 give C9.
    statement.of_set_print_area(0, 0, 8, 2);
    statement.of_repeat_rows(2, 2);
    statement.of_repeat_columns(0, 1);
    statement.of_add_hbreak(5);
    statement.of_set_landscape();
    statement.of_set_print_scale(75);
    statement.of_set_margins_lr(0.5);
    statement.of_set_footer("&C第&P页");
    statement.of_set_zoom(150);
    // Without a name, a sheet is named after its position among all sheets, hence "Sheet3".
    workbook.of_add_worksheet();

    const ReadBook book = read();
    ASSERT_EQ(book.size(), 3u);
    const ReadSheet &first = book[0], &second = book[1];
    EXPECT_EQ(std::tie(first.name, second.name, book[2].name), std::tuple("应收账款", "对账单", "Sheet3"));
    EXPECT_EQ(first.cell(1, 1).text, "客户余额");
    EXPECT_THAT(first.merges, ElementsAre("A1:C2"));
    // The width in the file includes the padding of a cell, so 20 characters come back as a little
    // more.
    EXPECT_NEAR(first.columns.at(2).size, 20.72, 0.05);
    EXPECT_TRUE(first.columns.at(5).hidden);
    EXPECT_EQ(first.rows.at(1).size, 30);
    EXPECT_EQ(std::tie(first.print_titles, first.print_area), std::tuple("1:2", ""));
    EXPECT_EQ(std::tie(first.frozen_rows, first.frozen_columns), std::tuple(2, 1));
    EXPECT_TRUE(first.portrait && !first.selected && !first.is_protected);

    EXPECT_EQ(second.cell(9, 3).text, "客户余额");
    EXPECT_TRUE(!second.portrait && second.selected && second.is_protected);
    // The file holds a 16-bit hash of the password instead of its text.
    EXPECT_EQ(second.password_hash, 0x83AF);
    EXPECT_EQ(std::tie(second.print_titles, second.print_area), std::tuple("A:B,3:3", "A1:C9"));
    EXPECT_THAT(second.row_breaks, ElementsAre(5));
    // Paper size 9, A4, is the default, as the test sets none. The 0 shows that the frozen panes
    // of the first sheet don't carry over.
    EXPECT_EQ(std::tie(second.paper, second.scale, second.zoom, second.frozen_rows),
              std::tuple(9, 75, 150, 0));
    EXPECT_NEAR(second.margins[0], 0.5, 0.001);
    // Compares only the part after the alignment code.
    EXPECT_THAT(second.footer.toStdString(), testing::HasSubstr("第&P页"));
}

TEST_P(Readers, FindAFullSheetWithAVeryLongText) {
    // The row number makes the labels differ, so sharing equal texts can't shrink the file.
    const auto label = [](int row) {
        return QString("华东食品批发部第%1号客户的送货地址与联系电话，以及本月结算方式的说明").arg(row);
    };
    // 5 characters repeated 4000 times make 20,000, or 40,000 bytes in UTF-16, so this text has to
    // run across several records of at most 8224 bytes.
    const QString long_text = QString("账簿备注a").repeated(4000);
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    for (int row = 1; row <= max_rows; ++row) {
        put(sheet, row, 1, label(row));
        put(sheet, row, 2, QString::number(row), TypeLetter::N);
        sheet.of_set_row(row - 1, 18);
        sheet.of_add_hbreak(row);
    }
    put(sheet, 2, 3, long_text);
    put(sheet, max_rows, max_columns, "末");
    put(*workbook.of_add_worksheet(), 1, 1, "下一页");

    const ReadBook book = read();
    // The header of a compound file lists 109 allocation sectors of 128 entries for 512 bytes
    // each, which covers 109 * 128 * 512 = 7,143,424 bytes. Beyond that, further lists are needed.
    EXPECT_GT(QFileInfo(path).size(), 7'500'000) << "large enough to need the compound file's DIFAT";
    const ReadSheet& found = book.at(0);
    ASSERT_EQ(found.row_count(), max_rows);
    for (int row = 1; row <= max_rows; ++row) {
        // Stops at the first wrong row, which spares the output thousands of equal failures.
        ASSERT_EQ(found.cell(row, 1).text, label(row));
        ASSERT_EQ(found.cell(row, 2).number, row);
    }
    ASSERT_EQ(long_text.size(), 20'000);
    EXPECT_TRUE(found.cell(2, 3).text == long_text);
    EXPECT_EQ(found.cell(max_rows, max_columns).text, "末");
    EXPECT_EQ(found.rows.at(max_rows).size, 18);
    // A break was added after each row, but 1026 are kept, the first ones, and the rest is dropped
    // without a message.
    ASSERT_EQ(found.row_breaks.size(), 1026u);
    EXPECT_EQ(found.row_breaks.back(), 1026);
    // The second sheet starts behind a very large first one, so it is found only if its recorded
    // position is right.
    EXPECT_EQ(book.at(1).cell(1, 1).text, "下一页");
    EXPECT_THAT(messages, IsEmpty());
}

}  // namespace
}  // namespace ledgerbox::xls::test
