/*
 * Writes the workbook records that tie print areas and titles to their sheets. A name's formula
 * refers to a sheet by its place in EXTERNSHEET, which runs backwards, so both functions must be
 * given the same number of sheets.
 */
#include "xls/writer/book/defined_names.h"

namespace ledgerbox::xls {
namespace {

constexpr int print_area_name = 0x06, print_titles_name = 0x07;
constexpr int area_token = 0x3B, subexpression_token = 0x29, union_token = 0x10;
// One byte of token, two for the sheet reference and eight for the four bounds.
constexpr int area_size = 11;

// A name for one area of a sheet, or for the union of two.
Record name_record(int name_code, int sheet, int sheet_count, const std::vector<Range>& areas) {
    constexpr int built_in = 0x0020, union_size = 2 * area_size + 1;
    const bool is_union = areas.size() > 1;

    Record record(RecordId::name);
    // A union's formula takes 26 bytes: 3 for the leading token and its size, then 23 for two
    // areas and the union token.
    record.u16(built_in).u8(0, 1).u16(is_union ? 3 + union_size : area_size, sheet, sheet + 1);
    record.u8(0, 0, 0, 0);  // no menu, description, help or status text
    record.u8(0, name_code);
    if (is_union) record.u8(subexpression_token).u16(union_size);
    for (const Range& area : areas) {
        // Matches the reversed list of of_store_externs: of 3 sheets, sheet 0 is reference 2.
        record.u8(area_token).u16(sheet_count - 1 - sheet);
        record.u16(area.rows.first, area.rows.last, area.columns.first, area.columns.last);
    }
    if (is_union) record.u8(union_token);
    return record;
}

}  // namespace

void of_store_externs(n_xls_data& out, int sheet_count) {
    constexpr int own_sheets = 0x0401;
    out << Record(RecordId::supbook).u16(sheet_count, own_sheets);

    // The last sheet is listed first.
    Record references = Record(RecordId::externsheet).u16(sheet_count);
    for (int sheet = sheet_count - 1; sheet >= 0; --sheet) references.u16(0, sheet, sheet);
    out << references;
}

void of_store_names(n_xls_data& out, const std::vector<PrintRanges>& sheets) {
    const int count = int(sheets.size());
    for (int i = 0; i < count; ++i)
        if (sheets[i].area) out << name_record(print_area_name, i, count, {*sheets[i].area});

    for (int i = 0; i < count; ++i) {
        // Title columns span all rows and title rows all columns. A sheet with both gets one name
        // for their union, one with neither gets none.
        std::vector<Range> titles;
        if (sheets[i].title_columns) titles.push_back({all_rows, *sheets[i].title_columns});
        if (sheets[i].title_rows) titles.push_back({*sheets[i].title_rows, all_columns});
        if (!titles.empty()) out << name_record(print_titles_name, i, count, titles);
    }
}

}  // namespace ledgerbox::xls
