#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

constexpr int lowest_row = 60;  // native units
constexpr double native_units_per_point = 4.9;

// Where the row of the item at `at` ends: at the next row, at a nested report, or with the band.
int row_bottom(const BandTable& band, size_t at) {
    const Item& item = band.items[at];
    const Item* next = first_of(band.items | std::views::drop(at + 1),
                                [&](const Item& other) { return other.startrow > item.startrow; });
    int bottom = next ? next->y : band.height;
    for (const ReportSlot& slot : band.nested)
        if (slot.y >= item.y2()) bottom = std::min(bottom, slot.y);
    return bottom;
}

// The distance down to the line under the item's row; 0 without such a line.
int ruled_height(const BandTable& band, const Item& item) {
    const auto under = [](int row) {
        return [row](const RuledLine& line) {
            return line.horizontal && !line.tops_band && line.startrow == row;
        };
    };
    const RuledLine* upper = last_of(band.lines, under(item.startrow - 1));
    const RuledLine* lower = first_of(band.lines, under(item.startrow));
    const int top = upper ? upper->y1 : item.startrow == 1 ? 0 : item.y;
    return lower ? lower->y1 - top : 0;
}

}  // namespace

// The highest item that lies wholly in a row decides its height. A row without one keeps the sheet's own.
void of_row_heights(BandTable& band, const Inventory& inventory) {
    sort_by(band.items, &Item::y);
    int top = 0;
    for (size_t at = 0; at < band.items.size(); ++at) {
        const Item& item = band.items[at];
        if (item.startrow != item.endrow ||
            std::ranges::count(band.row_heights, item.startrow, &RowHeight::row))
            continue;
        const int bottom = row_bottom(band, at);
        const int ruled = ruled_height(band, item);
        const int height = inventory.scale.to_native(ruled > 0 ? ruled : bottom - top);
        band.row_heights.push_back({item.startrow, std::max(height, lowest_row) / native_units_per_point});
        top = bottom;
    }
}

}  // namespace ledgerbox::xls
