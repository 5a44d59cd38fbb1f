/*
 * Imitates a distance inside a cell with blanks, asking for the width of a face and size once and
 * reusing the answer.
 */
#include "xls/export/cells/text_measurer.h"

#include "xls/export/inventory/work_tables.h"

namespace ledgerbox::xls {

QString TextMeasurer::of_text_width(int distance, const Font& font) {
    const std::pair key(font.font_name, font.font_size);
    if (!blank_widths_.contains(key))
        blank_widths_[key] = Scale(Units::Pixels).to_native(measure_(font.font_name, font.font_size));
    const int blank = blank_widths_[key];
    // At a distance of 1000 and a blank of 60, 16 fit and 12 are returned.
    return blank > 0 ? QString(distance / blank * 4 / 5, u' ') : QString();
}

}  // namespace ledgerbox::xls
