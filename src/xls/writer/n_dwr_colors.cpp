#include "xls/writer/n_dwr_colors.h"

#include "xls/writer/n_xls_workbook.h"

namespace ledgerbox::xls {
namespace {

// Indexes 63 down to 13: below them lie the fixed colours.
constexpr int max_custom_colors = 51;

// The usual colours of a light desktop by their Windows numbers: 5 window, 8 window text, 15 button face.
// They are fixed, so that a report gives the same file on every machine.
constexpr int system_colors[] = {0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464,
                                 0x000000, 0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800,
                                 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF,
                                 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9,
                                 0xF2E4D7, 0xD77800, 0xF0F0F0};

}  // namespace

int n_dwr_colors::of_to_rgb(int color) {
    constexpr int button_face = 0x04000000, workspace = 0x10000000, first_system_color = 0x08000000;
    if (color <= 0xFFFFFF || color == transparent) return color;
    const int index = color == button_face ? 15 : color == workspace ? 12 : color - first_system_color;
    return index >= 0 && index < std::ssize(system_colors) ? system_colors[index] : 0;
}

int n_dwr_colors::of_get_palette_index(int color) {
    switch (color) {
        case transparent: return window_background_color;
        case 0x000000: return 8;
        case 0xFFFFFF: return 9;
        case 0x0000FF: return 10;
        case 0x00FF00: return 11;
        case 0xFF0000: return 12;
    }
    const auto index_at = [](int position) { return Palette::last_index + 1 - position; };
    if (const int position = of_find(color)) return index_at(position);

    const Rgb rgb{color % 256, color / 256 % 256, color / 65536 % 256};
    if (of_count() == max_custom_colors) return workbook_.palette().nearest(rgb);
    const int index = index_at(of_add(color));
    workbook_.of_set_custom_color(index, rgb.red, rgb.green, rgb.blue);
    return index;
}

}  // namespace ledgerbox::xls
