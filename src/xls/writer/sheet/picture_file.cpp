// Reading a picture from a BMP file.
#include <QFile>
#include <QtEndian>

#include "xls/writer/sheet/picture.h"

namespace ledgerbox::xls {
namespace {

// The 14 bytes of the file header and the 40 of the info header after it.
constexpr qint64 file_header_size = 54;

// The fields of a BMP file's header. Its own word for its length is not trusted.
struct Header {
    // Reads as far as byte 33 without checking the length, so fault_of() tests the size before it
    // builds one. An offset that points into the header is raised to its end.
    explicit Header(const QByteArray& file)
        : pixels_offset(std::max<qint64>(field<quint32>(file, 10), file_header_size)),
          width(field<qint32>(file, 18)),
          height(field<qint32>(file, 22)),
          planes(field<quint16>(file, 26)),
          bits_per_pixel(field<quint16>(file, 28)),
          compression(field<quint32>(file, 30)) {}

    template <typename Number>
    static Number field(const QByteArray& file, int offset) {
        // The fields are little-endian and lie at unaligned offsets, which this call can read.
        return qFromLittleEndian<Number>(file.constData() + offset);
    }

    // Rows are padded to four bytes: 5 pixels take 15 bytes, and 18 / 4 * 4 gives 16. The largest
    // picture needs more than 32 bits.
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
    // A bitmap stored from the top row down has a negative height and is refused here.
    if (header.height < 1 || header.height > 0xFFFF) return ": largest image height supported is 65535";
    if (header.bits_per_pixel != 24) return " isn't a 24bit true color bitmap";
    if (header.planes != 1) return ": only 1 plane supported in bitmap image";
    if (header.compression != 0) return ": compression not supported in bitmap image";
    // Comes after the limits on width and height, which keep the product in range. Bytes after the
    // pixels do no harm.
    return header.pixels_offset + header.pixels_size() > file.size() ? too_short : QString();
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
    // fault_of() has made sure that this slice lies within the file.
    return Bitmap{int(header.width), int(header.height),
                  bytes.sliced(header.pixels_offset, header.pixels_size())};
}

}  // namespace ledgerbox::xls
