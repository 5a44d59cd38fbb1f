#pragma once

#include <QHash>

#include "xls/writer/bytes/hash_table.h"
#include "xls/writer/n_xls_format.h"

namespace ledgerbox::xls {

// Gives each distinct format, font and number format of a workbook its one record.
class n_xls_formats {
public:
    // The XF records begin with 15 styles; a format's XF index is its position plus this.
    static constexpr int xf_offset = 14;
    static constexpr int default_xf_index = xf_offset + 1;

    // Registers the default format and blue underlined text, which every workbook has.
    n_xls_formats();

    // The format's position, counted from 1 in the order of first registration.
    int of_add_format(const n_xls_format& format);
    // The position of a registered format, or -1.
    int of_find_key(const n_xls_format& format) const;

    // False once there are more formats than a cell's 16-bit XF index can tell apart.
    bool fits_the_file() const { return positions_.size() + xf_offset <= 0xFFFF; }

    // The FONT, FORMAT, XF and STYLE records, in this order.
    void store(n_xls_data& out) const;

private:
    int font_index(const Font& font);
    int num_format_index(const n_xls_format& format);

    QHash<n_xls_format, int> positions_;
    QHash<Font, int> font_indexes_;
    n_cst_hash_long num_format_indexes_;
    std::vector<Record> font_records_, num_format_records_, xf_records_;
};

}  // namespace ledgerbox::xls
