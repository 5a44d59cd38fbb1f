/*
 * Gathers the contents of one sheet and stores them as a run of records when the workbook closes.
 * Cells, merged ranges and pictures are kept here, while settings live in the bases. What concerns
 * the whole book, such as the active sheet, messages and shared texts, goes through workbook_,
 * which must outlive the sheet.
 */
#include "xls/writer/n_xls_worksheet.h"

#include "platform/value/gbk.h"
#include "xls/writer/bytes/bit_operations.h"
#include "xls/writer/n_xls_workbook.h"

namespace ledgerbox::xls {
namespace {

// A position counted from 1 as the file counts it. Every position below 1 is equally outside.
int from_zero(int position) { return std::max(position, 0) - 1; }

}  // namespace

n_xls_worksheet::n_xls_worksheet(n_xls_workbook& workbook, const QString& name, int index)
    : RowsAndColumns(workbook.reporter_, workbook.format_pool_),
      PageSetup(workbook.reporter_),
      SheetView(workbook.reporter_),
      workbook_(workbook),
      sheet_name_(name),
      index_(index),
      cells_(workbook.share({})) {}

void n_xls_worksheet::of_activate() {
    of_select();
    workbook_.active_sheet_ = index_;
}

void n_xls_worksheet::of_set_first_sheet() { workbook_.first_sheet_ = index_; }

n_xls_cell* n_xls_worksheet::of_get_cell(int row, int col) {
    if (workbook_.reporter_.refuses(Range::cell(from_zero(row), from_zero(col)))) return nullptr;
    // Both subtractions are within range, since positions below 1 have been refused.
    return &cells_.get(row - 1, col - 1);
}

n_xls_cell* n_xls_worksheet::of_find_cell(int row, int col) {
    return cells_.find(from_zero(row), from_zero(col));
}

void n_xls_worksheet::of_remove_cell(int row, int col) {
    // The cell is only marked, so pointers to it stay good.
    if (n_xls_cell* cell = of_find_cell(row, col)) cell->removed = true;
}

int n_xls_worksheet::of_merge_cells(int first_row, int first_col, int last_row, int last_col) {
    const Range range =
        Range::between(from_zero(first_row), from_zero(first_col), from_zero(last_row), from_zero(last_col));
    // A range outside the sheet is refused with a message and never reaches the list.
    return !workbook_.reporter_.refuses(range) && merge_list_.add(range) ? 1 : -1;
}

int n_xls_worksheet::of_insert_bitmap(int row, int col, const QString& filename, int x_offset, int y_offset,
                                      double scale_x, double scale_y) {
    // These positions already count from 0, so from_zero() would shift the picture.
    if (workbook_.reporter_.refuses(Range::cell(row, col))) return -1;
    const std::optional<Bitmap> bitmap = of_check_bitmap(filename, workbook_.reporter_);
    if (!bitmap) return -1;
    // Sizes are cut to whole pixels: a width of 101 at scale 0.5 gives 50.
    pictures_.push_back({.bitmap = *bitmap,
                         .across = {col, x_offset, std::trunc(bitmap->width * scale_x)},
                         .down = {row, y_offset, std::trunc(bitmap->height * scale_y)}});
    return 1;
}

// The file format's own verifier: each byte rotated within 15 bits by its place, and all of them combined.
quint16 n_xls_worksheet::of_encode_password(const QString& password) {
    // Bytes are hashed, not characters, so a Chinese character takes two places.
    const QByteArray bytes = to_gbk(password);
    if (bytes.isEmpty()) return 0;
    quint32 hash = uf_bitxor(bytes.size(), 0xCE4B);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The fourteenth byte is shifted by 14: 0x61 becomes 0x184000, whose low 15 bits are
        // 0x4000 and whose rest is 0x30, together 0x4030. The fifteenth is not shifted at all.
        const quint32 shifted = uf_bitshl(quint8(bytes[i]), (i + 1) % 15);
        hash = uf_bitxor(hash, uf_bitor(uf_bitand(shifted, 0x7FFF), uf_bitshr(shifted, 15)));
    }
    return hash;
}

void n_xls_worksheet::of_store_sheet(n_xls_data& out) {
    // Spans can change the formats of blank cells, so this comes before any cell is stored.
    cells_.spread_spans();

    of_store_bof(out, Substream::worksheet);
    store_columns(out);
    store_print_options(out);
    // An empty password hashes to 0 but still sets password_hash_, so the sheet is protected all
    // the same.
    if (password_hash_)
        out << Record(RecordId::protect).u16(1) << Record(RecordId::password).u16(*password_hash_);
    cells_.of_store_dimensions(out);
    store_rows(out);
    for (const Picture& picture : pictures_) of_store_bitmap(out, picture, *this);
    store_page_frame(out);
    store_window(out, shows_gridlines());
    cells_.of_store_table(out, workbook_.string_table_);
    merge_list_.of_store_merged_cells(out);
    store_panes_and_selection(out);
    out << Record(RecordId::eof);
}

}  // namespace ledgerbox::xls
