/*
 * Writes a bitmap as one record that pins its frame to the cells and one that holds its pixels.
 * Each edge of the frame is found by walking over rows or columns from the starting cell. The walk
 * uses the sizes the sheet has at that moment, so a size changed afterwards does not move the
 * frame.
 */
#include "xls/writer/sheet/picture.h"

namespace ledgerbox::xls {
namespace {

constexpr int windows_bitmap = 9;

// A row or a column, and how far into it in parts of its size.
struct Edge {
    int cell;
    int parts;
};

// Walks `pixels` on from the start of a cell, but no further than the sheet goes.
Edge edge_at(int cell, double pixels, Interval all, int parts_per_cell, auto size_of) {
    // Negative offsets, and what is no number, count as 0.
    pixels = pixels > 0 ? pixels : 0;
    // 100 pixels over columns of 64 pass one column and leave 36, which is 576 of 1024 parts.
    // Hidden cells have size 0 and are stepped over.
    for (; cell < all.last && pixels >= size_of(cell); ++cell) pixels -= size_of(cell);
    // The share is 1 when the walk has run out of sheet. This also avoids dividing by a last cell
    // of size 0.
    const double share = pixels < size_of(cell) ? pixels / size_of(cell) : 1;
    // Parts count from 0, so a full share becomes 1023 of 1024.
    return {cell, std::min(qRound(share * parts_per_cell), parts_per_cell - 1)};
}

struct Anchor {
    Edge left, top, right, bottom;
};

Anchor of_position_image(const Picture& picture, const RowsAndColumns& sheet) {
    const auto across = [&](double pixels) {
        return edge_at(picture.across.cell, picture.across.offset + pixels, all_columns, 1024,
                       [&](int col) { return sheet.column_pixels(col); });
    };
    const auto down = [&](double pixels) {
        return edge_at(picture.down.cell, picture.down.offset + pixels, all_rows, 256,
                       [&](int row) { return sheet.row_pixels(row); });
    };
    return {across(0), down(0), across(picture.across.length), down(picture.down.length)};
}

void of_store_obj_picture(n_xls_data& out, const Anchor& anchor) {
    constexpr int object_count = 1, picture_type = 8, object_id = 1, options = 0x0614;
    Record record = Record(RecordId::obj).u32(object_count).u16(picture_type, object_id, options);
    for (Edge edge : {anchor.left, anchor.top, anchor.right, anchor.bottom})
        record.u16(edge.cell, edge.parts);
    record.u16(0).u32(0).u16(0);     // no macro
    record.u8(9, 9, 0, 0);           // white, no fill
    record.u8(8, 255, 1, 0).u16(0);  // black, no frame
    record.u32(windows_bitmap).u16(0, 0, 0, 1).u32(0);
    out << record;
}

}  // namespace

void of_store_bitmap(n_xls_data& out, const Picture& picture, const RowsAndColumns& sheet) {
    constexpr int from_windows = 1, core_header_size = 12, planes = 1, bits_per_pixel = 24;
    const Bitmap& bitmap = picture.bitmap;
    of_store_obj_picture(out, of_position_image(picture, sheet));
    // The first length covers the core header and the pixels. Width and height take 16 bits each,
    // which holds the 65535 that of_check_bitmap() allows.
    out << Record(RecordId::imdata)
               .u16(windows_bitmap, from_windows)
               .u32(core_header_size + bitmap.pixels.size(), core_header_size)
               .u16(bitmap.width, bitmap.height, planes, bits_per_pixel)
               .put(bitmap.pixels);
}

}  // namespace ledgerbox::xls
