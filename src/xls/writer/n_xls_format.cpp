/*
 * Brings freely written formats within the limits of the file, so that equal looks end as equal
 * keys. A format's fields may hold anything; of_get_format_key() copies it, lets of_get_font_key()
 * settle the font part, and replaces or limits what does not fit. The setters that can refuse use
 * the same tests as the keys, so what they accept passes through unchanged. The hashes serve
 * lookups by key and must stay in step with operator==.
 */
#include "xls/writer/n_xls_format.h"

#include <QHash>

#include "xls/writer/book/palette.h"

namespace ledgerbox::xls {
namespace {

constexpr int max_font_name_length = 31;
constexpr int max_font_size = 409;
constexpr int max_num_format_length = 255;

bool is_script(int script) { return script >= 0 && script <= 2; }
bool is_pattern(int pattern) { return pattern >= 0 && pattern <= 18; }
bool is_rotation(int angle) { return (angle >= 0 && angle <= 180) || angle == 255; }
bool is_underline(int style) { return (style >= 0 && style <= 2) || style == 33 || style == 34; }

// A refused value leaves the field as it was.
int set_if(bool acceptable, int& field, int value) {
    if (!acceptable) return -1;
    field = value;
    return 1;
}

// Fields share the words of a record, so a value that is too wide would change its neighbours.
void confine(int& field, int highest, int otherwise = 0) {
    // Out of range means the default and not the nearest limit: a border style of 20 becomes 0,
    // not 13.
    if (field < 0 || field > highest) field = otherwise;
}

// 66 becomes automatic. The automatic colour itself is above the limit too, and comes out
// unchanged because it is also the fallback.
void confine_color(int& color) { confine(color, window_background_color, automatic_color); }

// These spellings all end as an empty text in the key, so that they share a record.
bool means_general(const QString& num_format) {
    return num_format.trimmed().isEmpty() || num_format == u"?" || num_format == u"!" ||
           num_format.compare(u"general", Qt::CaseInsensitive) == 0;
}

QString keyword_of(const QString& text) { return text.trimmed().toLower(); }

// Every change to a cell's format takes a hash, and qHashMulti() is several times as slow as this.
size_t mixed(size_t hash, auto... fields) {
    ((hash = hash * 1'000'003 + fields), ...);
    // The multiplication may wrap around, which is harmless in an unsigned type. It makes the
    // order count, so swapping the values of two fields normally changes the hash.
    return hash;
}

}  // namespace

// 3 becomes 11, while 64 lies above the palette and becomes automatic.
ColorChoice::ColorChoice(int index)
    : index(index < Palette::first_index ? index + Palette::first_index : index) {
    confine(this->index, Palette::last_index, automatic_color);
}

ColorChoice::ColorChoice(const QString& name) : index(n_xls_format::of_get_color(name)) {}

Font Font::of_get_font_key() const {
    const Font plain;
    Font key = *this;
    key.font_name =
        font_name.trimmed().isEmpty() ? plain.font_name : leading(font_name, max_font_name_length).toString();
    // Below 1 counts as not set and gives the default, but too large a size is cut: 0 becomes 10,
    // and 500 becomes 409.
    key.font_size = font_size < 1 ? plain.font_size : std::min(font_size, max_font_size);
    // Likewise 0 becomes 400, but 50 is raised to 100 and 1200 lowered to 1000.
    key.font_weight = font_weight < 1 ? plain.font_weight : std::clamp(font_weight, 100, 1000);
    confine_color(key.font_color);
    if (!is_underline(font_underline)) key.font_underline = plain.font_underline;
    if (!is_script(font_script)) key.font_script = plain.font_script;
    confine(key.font_family, 0xFF, plain.font_family);
    confine(key.font_charset, 0xFF, plain.font_charset);
    return key;
}

n_xls_format n_xls_format::of_get_format_key() const {
    const n_xls_format plain;
    n_xls_format key = *this;
    // Assigning through the base reference replaces the font fields alone.
    static_cast<Font&>(key) = of_get_font_key();
    // A text that is too long is dropped whole, since a part of a number format could mean
    // something else.
    if (means_general(num_format) || num_format.size() > max_num_format_length) key.num_format.clear();
    confine(key.num_format_index, 0xFFFF);
    confine(key.h_align, 7, plain.h_align);
    confine(key.v_align, 4, plain.v_align);
    if (!is_rotation(rotation)) key.rotation = plain.rotation;
    if (!is_pattern(pattern)) key.pattern = plain.pattern;
    for (int* style : {&key.border_left, &key.border_right, &key.border_top, &key.border_bottom})
        confine(*style, 13);
    for (int* color : {&key.fg_color, &key.bg_color, &key.border_left_color, &key.border_right_color,
                       &key.border_top_color, &key.border_bottom_color})
        confine_color(*color);
    // The flags need no limits. key_marker is kept, so a marked format never equals an unmarked
    // one.
    return key;
}

int n_xls_format::of_get_color(const QString& name) {
    static const QHash<QString, int> colors = {
        {"aqua", 15},    {"cyan", 15},   {"black", 8}, {"blue", 12},   {"brown", 16}, {"magenta", 14},
        {"fuchsia", 14}, {"gray", 23},   {"grey", 23}, {"green", 17},  {"lime", 11},  {"navy", 18},
        {"orange", 53},  {"purple", 20}, {"red", 10},  {"silver", 22}, {"white", 9},  {"yellow", 13}};
    // Case and outer blanks do not matter: " Navy " gives 18. An unknown name gives the automatic
    // colour.
    return colors.value(keyword_of(name), automatic_color);
}

int n_xls_format::of_set_align(const QString& keyword) {
    static const QHash<QString, int> horizontal = {{"left", 1},  {"centre", 2},     {"center", 2},
                                                   {"right", 3}, {"fill", 4},       {"justify", 5},
                                                   {"merge", 6}, {"equal_space", 7}};
    static const QHash<QString, int> vertical = {{"top", 0},    {"vcentre", 1},  {"vcenter", 1},
                                                 {"bottom", 2}, {"vjustify", 3}, {"vequal_space", 4}};
    // No word is in both tables, so one call changes one alignment: "center" is horizontal, and
    // "vcenter" vertical. For an unknown word the lookup yields 0, which set_if() refuses to
    // store.
    const QString word = keyword_of(keyword);
    return horizontal.contains(word) ? set_if(true, h_align, horizontal[word])
                                     : set_if(vertical.contains(word), v_align, vertical[word]);
}

int n_xls_format::of_set_font_script(int script) { return set_if(is_script(script), font_script, script); }

int n_xls_format::of_set_rotation(int angle) { return set_if(is_rotation(angle), rotation, angle); }

int n_xls_format::of_set_pattern(int fill_pattern) {
    return set_if(is_pattern(fill_pattern), pattern, fill_pattern);
}

void n_xls_format::of_set_num_format(const QString& text) {
    num_format = text;
    // An index set earlier would win over the new text.
    num_format_index = 0;
}

void n_xls_format::of_set_border_color(ColorChoice color) {
    border_left_color = border_right_color = border_top_color = border_bottom_color = color.index;
}

// The hashes leave out fields that hardly ever vary.
size_t qHash(const Font& font, size_t seed) {
    // Leaving a field out is harmless: fonts that differ only in font_strikeout share a hash, and
    // operator== tells them apart. Hashing something that operator== ignores would break lookups.
    return mixed(qHash(font.font_name, seed), font.font_size, font.font_weight, font.font_italic,
                 font.font_color, font.font_underline);
}

size_t qHash(const n_xls_format& f, size_t seed) {
    return mixed(qHash(static_cast<const Font&>(f), seed), qHash(f.num_format), f.num_format_index, f.h_align,
                 f.v_align, f.text_wrap, f.rotation, f.fg_color, f.bg_color, f.pattern, f.border_left,
                 f.border_right, f.border_top, f.border_bottom, f.border_left_color, f.border_right_color,
                 f.border_top_color, f.border_bottom_color);
}

}  // namespace ledgerbox::xls
