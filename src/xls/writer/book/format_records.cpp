// The FONT and XF records of a format.

#include "xls/writer/n_xls_format.h"

namespace ledgerbox::xls {
namespace {

int resolved(int color, int automatic) { return color == automatic_color ? automatic : color; }

// A side without a line gets colour 0, even if a colour was set for it.
quint32 line_color(int style, int color) { return style == 0 ? 0 : resolved(color, window_text_color); }

// Which groups of attributes depart from the cell's style.
int used_attributes(const n_xls_format& f, int font_index) {
    // Compares with a default format, so an attribute set to its default value does not count as
    // used. The groups take bits 2 to 7: wrapped text and a border alone give 16 + 32 = 48.
    const n_xls_format plain;
    const bool alignment =
        f.h_align != plain.h_align || f.v_align != plain.v_align || f.text_wrap || f.rotation != 0;
    const bool border = f.border_left || f.border_right || f.border_top || f.border_bottom;
    const bool fill = f.fg_color != plain.fg_color || f.bg_color != plain.bg_color || f.pattern != 0;
    const bool protection = f.cell_hidden || !f.cell_locked;
    return (f.num_format_index != 0) << 2 | (font_index != 0) << 3 | alignment << 4 | border << 5 |
           fill << 6 | protection << 7;
}

struct Fill {
    int pattern, foreground, background;
};

// A solid fill shows the pattern's foreground, so a colour given alone goes there, whichever it was given as.
Fill fill_of(const n_xls_format& f) {
    const Fill given{f.pattern, resolved(f.fg_color, window_text_color),
                     resolved(f.bg_color, window_background_color)};
    // A colour equal to the window's own counts as not given. With only a background, the result
    // is pattern 1 with that colour as foreground. With both colours, neither, or a pattern above
    // 1, the fill stays as given.
    const bool has_foreground = given.foreground != window_text_color;
    const bool has_background = given.background != window_background_color;
    if (given.pattern > 1 || has_foreground == has_background) return given;
    return {1, has_foreground ? given.foreground : given.background, window_text_color};
}

}  // namespace

// The size is stored in twentieths of a point, so 10 becomes 200. The name's length must come
// directly before its characters.
Record Font::of_get_font() const {
    const Font f = of_get_font_key();
    const int options = f.font_italic << 1 | f.font_strikeout << 3 | f.font_outline << 4 | f.font_shadow << 5;
    return Record(RecordId::font)
        .u16(f.font_size * 20, options, f.font_color, f.font_weight, f.font_script)
        .u8(f.font_underline, f.font_family, f.font_charset, 0, f.font_name.size())
        .characters(f.font_name);
}

Record n_xls_format::of_get_xf(XfKind kind, int font_index) const {
    constexpr int locked_style_without_parent = 0xFFF5;
    const n_xls_format f = of_get_format_key();
    const Fill fill = fill_of(f);
    // A style record gets the fixed value instead of the cell's own flags; a cell has locked in
    // bit 0 and hidden in bit 1.
    const int protection =
        kind == XfKind::style ? locked_style_without_parent : f.cell_locked | f.cell_hidden << 1;
    const int alignment = f.h_align | f.text_wrap << 3 | f.v_align << 4 | f.justify_last << 7;
    // Each side has four bits for its line style, so style 1 on all four gives 0x1111. A style
    // above 15 would run into the next side.
    const int lines = f.border_left | f.border_right << 4 | f.border_top << 8 | f.border_bottom << 12;
    // Colours take seven bits each: left in bits 0 to 6, right in 7 to 13. The pair is later moved
    // up by 16, above the line styles.
    const quint32 side_colors = line_color(f.border_left, f.border_left_color) |
                                line_color(f.border_right, f.border_right_color) << 7;
    // Top and bottom fill bits 0 to 13 in the same way, which leaves room for the fill's pattern
    // from bit 26.
    const quint32 end_colors = line_color(f.border_top, f.border_top_color) |
                               line_color(f.border_bottom, f.border_bottom_color) << 7;
    return Record(RecordId::xf)
        .u16(font_index, f.num_format_index, protection)
        .u8(alignment, f.rotation, 0, used_attributes(f, font_index))
        .u32(lines | side_colors << 16, end_colors | fill.pattern << 26)
        .u16(fill.foreground | fill.background << 7);
}

}  // namespace ledgerbox::xls
