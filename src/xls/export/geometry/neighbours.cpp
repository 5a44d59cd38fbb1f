/*
 * Settles what happens when two items in the same rows claim one column. Items are taken from left
 * to right, each against the last earlier one that reaches its first column. Either one of them
 * gives way, or the item moves into the other's cell with blanks between their texts.
 */
#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

// In native units.
constexpr int narrowest_space = 50;
constexpr int overlap_limit = 100;

int space_for(int distance, const Scale& scale) {
    const int native = scale.to_native(distance);
    // A distance of 50 native units or less counts as none.
    return native > narrowest_space ? native : 0;
}

// Where one of the two only just reaches into the column that they share, it gives way.
bool part(Item& left, Item& item, const Inventory& inventory) {
    const int limit = inventory.scale.from_native(overlap_limit);
    // The next column exists, since the item ends beyond left, which itself reaches the item's
    // first column. With that column at 500, an item at 450 and a limit of 100, only 50 are lost
    // and the item starts there.
    if (item.endcol > left.endcol && inventory.column(item.startcol + 1).x - item.x < limit) {
        ++item.startcol;
        item.objspace = 0;
        return true;
    }
    if (left.x2() - inventory.column(item.startcol).x >= limit) return false;
    if (left.endcol > left.startcol) {
        left.endcol = std::max(item.startcol - 1, left.startcol);
        item.objspace = 0;
        return true;
    }
    if (item.endcol == item.startcol) return false;
    --item.endcol;
    return true;
}

}  // namespace

void settle_neighbours(BandTable& band, const Inventory& inventory) {
    sort_by(band.items, [](const Item& item) { return std::tuple(item.x, item.startrow, item.x2()); });
    for (size_t at = 0; at < band.items.size(); ++at) {
        Item& item = band.items[at];
        // Box rows hold no text, so they neither move nor indent.
        if (!item.source) continue;
        if (item.source->alignment.constant == Alignment::Left)
            item.objspace = space_for(item.x - inventory.column(item.startcol).x, inventory.scale);

        Item* left = last_of(band.items | std::views::take(at), [&](const Item& other) {
            return other.source && other.shares_rows(item) && other.endcol >= item.startcol;
        });
        if (!left || part(*left, item, inventory)) continue;
        item.startcol = left->startcol;
        item.endcol = std::max(item.endcol, item.startcol);
        // The indent now counts from the end of the other text, not from the column's edge.
        item.objspace = space_for(item.x - left->x2(), inventory.scale);
        left->mergeflag = true;
    }
}

}  // namespace ledgerbox::xls
