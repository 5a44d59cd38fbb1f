/*
 * Starts from the standard colours and answers nearest() and record() from whatever the table
 * holds at that moment, so a colour matched before a later set() may no longer be the closest.
 */
#include "xls/writer/book/palette.h"

#include <algorithm>

namespace ledgerbox::xls {

Palette::Palette() {
    constexpr quint32 standard[] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  //
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  //
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  //
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  //
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  //
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  //
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    // Each cast keeps only the low byte: 0xFF9900 becomes 255, 153, 0.
    std::ranges::transform(standard, colors_.begin(), [](quint32 rgb) {
        return Rgb{quint8(rgb >> 16), quint8(rgb >> 8), quint8(rgb)};
    });
}

int Palette::nearest(Rgb color) const {
    const auto distance = [color](Rgb other) {
        const int red = color.red - other.red, green = color.green - other.green,
                  blue = color.blue - other.blue;
        return red * red + green * green + blue * blue;
    };
    // Among equally near colours the lowest index wins: pure blue stands at 12 and 39 in the
    // standard palette and gives 12.
    return first_index + int(std::ranges::min_element(colors_, {}, distance) - colors_.begin());
}

Record Palette::record() const {
    Record record = Record(RecordId::palette).u16(colors_.size());
    // Each colour takes four bytes, the last one 0.
    for (Rgb color : colors_) record.u8(color.red, color.green, color.blue, 0);
    return record;
}

}  // namespace ledgerbox::xls
