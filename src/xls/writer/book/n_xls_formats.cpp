/*
 * Turns cell formats into shared FONT, FORMAT and XF records. Registering a format reduces it to
 * its key, finds or creates the font and number format the key needs, and builds the XF record
 * from their indexes at once; store() then only writes the collected lists. An index follows from
 * a record's place in its list, so the lists may only grow at the end: reordering one would break
 * the indexes already handed out.
 */
#include "xls/writer/book/n_xls_formats.h"

namespace ledgerbox::xls {
namespace {

// The default font stands five times at the head of the list, and the format skips index 4.
constexpr int default_font_count = 5;
// The five copies take 0 to 3 and 5, so the first entry of font_records_ gets 6.
constexpr int first_font_index = 6;
constexpr int first_user_num_format = 164;

// Only the built-in formats that read the same everywhere: dates and currencies follow the reader's locale.
constexpr std::pair<const char16_t*, int> system_formats[] = {
    {u"0", 1},          {u"0.00", 2},     {u"#,##0", 3},     {u"#,##0.00", 4},
    {u"0%", 9},         {u"0.00%", 10},   {u"0.00E+00", 11}, {u"# ?/?", 12},
    {u"# ?\?/??", 13},  {u"h:mm", 20},    {u"h:mm:ss", 21},  {u"mm:ss", 45},
    {u"[h]:mm:ss", 46}, {u"mm:ss.0", 47}, {u"##0.0E+0", 48}, {u"@", 49}};

}  // namespace

n_xls_formats::n_xls_formats() {
    for (const auto& [text, index] : system_formats)
        num_format_indexes_.of_set_long(QString::fromUtf16(text), index);

    n_xls_format format;
    // The default format must come first: its position 1 gives XF index 15, and store() takes the
    // front font for the five copies.
    of_add_format(format);
    format.of_set_color("blue");
    format.of_set_underline(1);
    of_add_format(format);
}

int n_xls_formats::of_add_format(const n_xls_format& format) {
    const n_xls_format key = format.of_get_format_key();
    // A missing key goes in with 0, and size() then counts it, so positions start at 1 and 0 can
    // mean new.
    int& position = positions_[key];
    if (position == 0) {
        position = int(positions_.size());
        n_xls_format numbered = key;
        numbered.num_format_index = num_format_index(key);
        xf_records_.push_back(numbered.of_get_xf(XfKind::cell, font_index(key)));
    }
    return position;
}

int n_xls_formats::of_find_key(const n_xls_format& format) const {
    return positions_.value(format.of_get_format_key(), -1);
}

int n_xls_formats::font_index(const Font& font) {
    int& index = font_indexes_[font];
    if (index == 0) {
        index = first_font_index + int(font_records_.size());
        font_records_.push_back(font.of_get_font());
    }
    return index;
}

int n_xls_formats::num_format_index(const n_xls_format& format) {
    const QString& text = format.num_format;
    if (format.num_format_index != 0 || text.isEmpty()) return format.num_format_index;
    // Built-in texts already have their index here, so only other texts get a FORMAT record,
    // numbered from 164.
    int& index = num_format_indexes_.of_find_or_add(text).value;
    if (index == 0) {
        index = first_user_num_format + int(num_format_records_.size());
        num_format_records_.push_back(Record(RecordId::format).u16(index, text.size()).characters(text));
    }
    return index;
}

void n_xls_formats::store(n_xls_data& out) const {
    for (int i = 0; i < default_font_count; ++i) out << font_records_.front();
    for (const Record& record : font_records_) out << record;
    for (const Record& record : num_format_records_) out << record;

    const Record style_xf = n_xls_format().of_get_xf(XfKind::style, first_font_index);
    for (int i = 0; i < default_xf_index; ++i) out << style_xf;
    for (const Record& record : xf_records_) out << record;

    // XF 0 is the built-in style Normal.
    out << Record(RecordId::style).u16(0x8000).u8(0, 0xFF);
}

}  // namespace ledgerbox::xls
