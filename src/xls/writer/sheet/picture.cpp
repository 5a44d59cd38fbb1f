#include "xls/writer/sheet/picture.h"

#include <QFile>

namespace ledgerbox::xls {
namespace {

constexpr qint64 file_header_size = 54;
constexpr int windows_bitmap = 9;

// The fields of a BMP file's header. Its own word for its length is not trusted.
struct Header {
    explicit Header(const QByteArray& file)
        : pixels_offset(std::max<qint64>(field<quint32>(file, 10), file_header_size)),
          width(field<qint32>(file, 18)),
          height(field<qint32>(file, 22)),
          planes(field<quint16>(file, 26)),
          bits_per_pixel(field<quint16>(file, 28)),
          compression(field<quint32>(file, 30)) {}

    template <typename Number>
    static Number field(const QByteArray& file, int offset) {
        return qFromLittleEndian<Number>(file.constData() + offset);
    }

    qint64 pixels_size() const { return (3 * width + 3) / 4 * 4 * height; }

    qint64 pixels_offset, width, height, planes, bits_per_pixel, compression;
};

// What follows the file's name in the message; empty when nothing is wrong.
QString fault_of(const QByteArray& file) {
    const QString too_short = " doesn't contain enough data";
    if (file.size() <= file_header_size) return too_short;
    if (!file.startsWith("BM")) return " doesn't appear to to be a valid bitmap image";
    const Header header(file);
    if (header.width < 1 || header.width > 0xFFFF) return ": largest image width supported is 65535";
    if (header.height < 1 || header.height > 0xFFFF) return ": largest image height supported is 65535";
    if (header.bits_per_pixel != 24) return " isn't a 24bit true color bitmap";
    if (header.planes != 1) return ": only 1 plane supported in bitmap image";
    if (header.compression != 0) return ": compression not supported in bitmap image";
    return header.pixels_offset + header.pixels_size() > file.size() ? too_short : QString();
}

// A row or a column, and how far into it in parts of its size.
struct Edge {
    int cell;
    int parts;
};

// Walks `pixels` on from the start of a cell, but no further than the sheet goes.
Edge edge_at(int cell, double pixels, Interval all, int parts_per_cell, auto size_of) {
    pixels = pixels > 0 ? pixels : 0;
    for (; cell < all.last && pixels >= size_of(cell); ++cell) pixels -= size_of(cell);
    const double share = pixels < size_of(cell) ? pixels / size_of(cell) : 1;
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

std::optional<Bitmap> of_check_bitmap(const QString& filename, const Reporter& reporter) {
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly)) {
        reporter.refuse("Couldn't open " + filename);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (const QString fault = fault_of(bytes); !fault.isEmpty()) {
        reporter.refuse(filename + fault);
        return std::nullopt;
    }
    const Header header(bytes);
    return Bitmap{int(header.width), int(header.height),
                  bytes.sliced(header.pixels_offset, header.pixels_size())};
}

void of_store_bitmap(n_xls_data& out, const Picture& picture, const RowsAndColumns& sheet) {
    constexpr int from_windows = 1, core_header_size = 12, planes = 1, bits_per_pixel = 24;
    const Bitmap& bitmap = picture.bitmap;
    of_store_obj_picture(out, of_position_image(picture, sheet));
    out << Record(RecordId::imdata)
               .u16(windows_bitmap, from_windows)
               .u32(core_header_size + bitmap.pixels.size(), core_header_size)
               .u16(bitmap.width, bitmap.height, planes, bits_per_pixel)
               .put(bitmap.pixels);
}

}  // namespace ledgerbox::xls
