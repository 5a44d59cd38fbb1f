#pragma once

#include <array>

#include "xls/writer/bytes/record.h"

namespace ledgerbox::xls {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The 56 colours of a workbook, which formats name by the indexes 8 to 63. A new one is the standard palette.
class Palette {
public:
    static constexpr int first_index = 8;
    static constexpr int last_index = 63;

    Palette();

    void set(int index, Rgb color) { colors_.at(index - first_index) = color; }
    int nearest(Rgb color) const;
    Record record() const;

private:
    std::array<Rgb, last_index - first_index + 1> colors_;
};

}  // namespace ledgerbox::xls
