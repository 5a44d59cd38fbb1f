/*
 * Checks and keeps a sheet's print settings and writes them in two runs of records, the options
 * and breaks up to SETUP and then the page frame. A refused call reports why, returns -1 and
 * leaves the earlier setting in place. The ends of a range are put in order before they are
 * tested, so a caller may give either one first.
 */
#include "xls/writer/sheet/page_setup.h"

namespace ledgerbox::xls {
namespace {

constexpr int max_caption_length = 254;
constexpr int max_breaks = 1026;

// `across` is what each break runs across: all columns for a break between rows, and the other way round.
void store_breaks(n_xls_data& out, RecordId id, n_associated_ulong_srv breaks, Interval across) {
    // Sorted before the cut, so that the breaks beyond the limit are the last in sorted order and
    // not the last added.
    breaks.of_sort();
    const int count = std::min(breaks.of_count(), max_breaks);
    if (count == 0) return;
    Record record = Record(id).u16(count);
    // The list counts from 1, while the rows and columns in it count from 0.
    for (int i = 1; i <= count; ++i) record.u16(*breaks.of_get(i), across.first, across.last);
    out << record;
}

Record caption_record(RecordId id, const QString& text) {
    return Record(id).u16(text.size()).characters(text);
}

}  // namespace

int PageSetup::of_set_print_scale(int percent) {
    if (percent < 10 || percent > 400) return reporter_.refuse("Print scale scale outside range: 10-400");
    // The page counts stay stored and are still written to SETUP. The flag that goes into WSBOOL
    // tells the reader whether to use them or the scale.
    fit_page_ = false;
    print_scale_ = percent;
    return 1;
}

void PageSetup::of_fit_to_pages(int across, int down) {
    fit_page_ = true;
    fit_width_ = across;
    fit_height_ = down;
}

int PageSetup::set(Caption& caption, const Caption& wanted, const QString& kind) {
    // Tested before anything is assigned, so a text that is too long leaves the old margin in
    // place as well.
    if (wanted.text.size() > max_caption_length)
        return reporter_.refuse(kind + " string must be less than 255 characters");
    caption = wanted;
    return 1;
}

void PageSetup::of_hide_gridlines(int option) {
    print_gridlines_ = option == 0;
    screen_gridlines_ = option == 0 || option == 1;
}

int PageSetup::of_set_print_area(int first_row, int first_col, int last_row, int last_col) {
    const Range area = Range::between(first_row, first_col, last_row, last_col);
    if (reporter_.refuses(area)) return -1;
    print_ranges_.area = area;
    return 1;
}

int PageSetup::of_repeat_rows(int first_row, int last_row) {
    const Interval rows = Interval::between(first_row, last_row);
    // Pairing the rows with all columns lets the check for whole ranges serve for rows alone.
    if (reporter_.refuses({rows, all_columns})) return -1;
    print_ranges_.title_rows = rows;
    return 1;
}

int PageSetup::of_repeat_columns(int first_col, int last_col) {
    const Interval columns = Interval::between(first_col, last_col);
    if (reporter_.refuses({all_rows, columns})) return -1;
    print_ranges_.title_columns = columns;
    return 1;
}

// At either edge of the sheet a page ends anyway.
int PageSetup::of_add_hbreak(int row) {
    // The far edge, 65536, has to be let through here, because the check below would refuse it as
    // off the sheet.
    if (row == 0 || row == max_rows) return 1;
    if (reporter_.refuses(Range::cell(row, 0))) return -1;
    hbreaks_.of_add(row);
    return 1;
}

int PageSetup::of_add_vbreak(int col) {
    if (col == 0 || col == max_columns) return 1;
    if (reporter_.refuses(Range::cell(0, col))) return -1;
    vbreaks_.of_add(col);
    return 1;
}

void PageSetup::store_print_options(n_xls_data& out) const {
    constexpr int sheet_options = 0x04C1, fit_to_pages = 0x0100;
    out << Record(RecordId::print_headers).u16(print_headers_)
        << Record(RecordId::print_gridlines).u16(print_gridlines_)
        << Record(RecordId::gridset).u16(!print_gridlines_)
        << Record(RecordId::wsbool).u16(sheet_options | (fit_page_ ? fit_to_pages : 0));
    store_breaks(out, RecordId::horizontal_page_breaks, hbreaks_, all_columns);
    store_breaks(out, RecordId::vertical_page_breaks, vbreaks_, all_rows);
    out << setup_record();
}

Record PageSetup::setup_record() const {
    constexpr int first_page = 1, dots_per_inch = 600, copies = 1;
    // Portrait is bit 1 of the options: 2 for portrait, 0 for landscape. The margins of header and
    // footer belong to this record, though their texts are written by store_page_frame().
    return Record(RecordId::setup)
        .u16(paper_size_, print_scale_, first_page, fit_width_, fit_height_, portrait_ << 1, dots_per_inch,
             dots_per_inch)
        .f64(header_.margin)
        .f64(footer_.margin)
        .u16(copies);
}

void PageSetup::store_page_frame(n_xls_data& out) const {
    out << Record(RecordId::bottom_margin).f64(margin_bottom_)
        << Record(RecordId::top_margin).f64(margin_top_) << Record(RecordId::right_margin).f64(margin_right_)
        << Record(RecordId::left_margin).f64(margin_left_) << Record(RecordId::vcenter).u16(vcenter_)
        << Record(RecordId::hcenter).u16(hcenter_) << caption_record(RecordId::footer, footer_.text)
        << caption_record(RecordId::header, header_.text);
}

}  // namespace ledgerbox::xls
