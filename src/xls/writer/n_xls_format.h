#pragma once

#include <QString>

#include "xls/writer/bytes/record.h"

namespace ledgerbox::xls {

// Colour indexes 8 to 63 name palette entries (see n_dwr_colors); these three lie outside the palette.
constexpr int window_text_color = 64;
constexpr int window_background_color = 65;
constexpr int automatic_color = 0x7FFF;

// A colour as a setter takes it: an index, where 0 to 7 mean 8 to 15, or a name such as "navy".
// What cannot be placed is the automatic colour.
struct ColorChoice {
    ColorChoice(int index);
    ColorChoice(const QString& name);
    ColorChoice(const char* name) : ColorChoice(QString(name)) {}

    int index;
};

// What goes into a FONT record.
struct Font {
    QString font_name = QStringLiteral("宋体");
    int font_size = 10;     // points
    int font_weight = 400;  // 700 is bold
    bool font_italic = false;
    int font_color = automatic_color;
    int font_underline = 0;  // 1 single, 2 double; 33 and 34 the same for accounts
    bool font_strikeout = false;
    bool font_outline = false;
    bool font_shadow = false;
    int font_script = 0;  // 1 superscript, 2 subscript
    int font_family = 0;
    int font_charset = 1;  // the reader's default

    bool operator==(const Font&) const = default;

    // The font as the file will have it, every value within its limits. Equal keys share a record.
    Font of_get_font_key() const;
    Record of_get_font() const;
};

enum class XfKind { cell, style };

// How a cell looks: a plain value, to be copied and compared. The fields may be written directly; one that
// the file cannot hold is written as its default.
struct n_xls_format : Font {
    QString num_format;        // empty is "General"
    int num_format_index = 0;  // a built-in number format; it wins over the text
    bool cell_hidden = false;
    bool cell_locked = true;
    int h_align = 0;  // 1 left, 2 centre, 3 right, 4 fill, 5 justify, 6 centre across cells, 7 distribute
    bool text_wrap = false;
    int v_align = 2;  // 0 top, 1 centre, 2 bottom, 3 justify, 4 distribute
    bool justify_last = false;
    int rotation = 0;  // up to 90 degrees anticlockwise; 91 to 180 clockwise by 1 to 90; 255 stacked
    // One of the two colours alone makes a solid fill.
    int fg_color = window_text_color;
    int bg_color = window_background_color;
    int pattern = 0;  // 1 solid, 2 to 18 shaded or hatched
    // 1 thin, 2 medium, 3 dashed, 4 dotted, 5 thick, 6 double, 7 hair, 8 to 13 other dashes
    int border_bottom = 0, border_top = 0, border_left = 0, border_right = 0;
    int border_bottom_color = window_text_color, border_top_color = window_text_color;
    int border_left_color = window_text_color, border_right_color = window_text_color;
    bool key_marker = false;  // keeps a format from sharing the record of an otherwise equal one

    bool operator==(const n_xls_format&) const = default;

    // The format as the file will have it, every value within its limits. Equal keys share a record.
    n_xls_format of_get_format_key() const;
    Record of_get_xf(XfKind kind, int font_index) const;

    static int of_get_color(const QString& name);
    void of_copy(const n_xls_format& source) { *this = source; }

    // Setters with a result return 1, or -1 for a value that they refuse.
    void of_set_font(const QString& name) { font_name = name; }
    void of_set_size(int points) { font_size = points; }
    void of_set_bold(bool bold) { font_weight = bold ? 700 : 400; }
    void of_set_italic(bool italic) { font_italic = italic; }
    void of_set_color(ColorChoice color) { font_color = color.index; }
    void of_set_underline(int style) { font_underline = style; }
    void of_set_font_strikeout(bool strikeout) { font_strikeout = strikeout; }
    void of_set_font_outline(bool outline) { font_outline = outline; }
    int of_set_font_script(int script);

    void of_set_num_format(const QString& text);
    void of_set_num_format_index(int index) { num_format_index = index; }
    void of_set_hidden(bool hidden) { cell_hidden = hidden; }
    void of_set_locked(bool locked) { cell_locked = locked; }
    void of_set_key_marker() { key_marker = true; }

    // One of the two alignments by a keyword, such as "right" or "vcenter".
    int of_set_align(const QString& keyword);
    void of_set_h_align(int alignment) { h_align = alignment; }
    void of_set_v_align(int alignment) { v_align = alignment; }
    // Centres across the empty cells to the right; it does not merge them.
    void of_set_merge() { h_align = 6; }
    void of_set_text_wrap(bool wrap) { text_wrap = wrap; }
    void of_set_justify_last() { justify_last = true; }
    int of_set_rotation(int angle);

    void of_set_fg_color(ColorChoice color) { fg_color = color.index; }
    void of_set_bg_color(ColorChoice color) { bg_color = color.index; }
    int of_set_pattern(int fill_pattern);

    void of_set_border(int style) { border_left = border_right = border_top = border_bottom = style; }
    void of_set_left(int style) { border_left = style; }
    void of_set_right(int style) { border_right = style; }
    void of_set_top(int style) { border_top = style; }
    void of_set_bottom(int style) { border_bottom = style; }
    void of_set_border_color(ColorChoice color);
    void of_set_left_color(ColorChoice color) { border_left_color = color.index; }
    void of_set_right_color(ColorChoice color) { border_right_color = color.index; }
    void of_set_top_color(ColorChoice color) { border_top_color = color.index; }
    void of_set_bottom_color(ColorChoice color) { border_bottom_color = color.index; }
};

size_t qHash(const Font& font, size_t seed = 0);
size_t qHash(const n_xls_format& format, size_t seed = 0);

}  // namespace ledgerbox::xls
