/*
 * Prepares a band's lines and later ties them to cells. The first step works on bare positions: it
 * orders and sorts the lines, then fills empty spaces between horizontal ones with items that have
 * no source. The second step needs the columns and the items' rows, and reads from them where each
 * line runs.
 */
#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

// In native units.
constexpr int widest_vertical_line = 20;
constexpr int narrowest_empty_row = 50;

// Relies on the horizontal lines being sorted from the top, and compares each with the one before.
// Where they are further apart than the gap and no item lies between, a box without a source keeps
// a row for the empty space.
void add_box_rows(BandTable& band, const Inventory& inventory) {
    const int gap = inventory.scale.from_native(narrowest_empty_row);
    const int tolerance = inventory.v_tolerance;
    std::vector<Item> boxes;
    const RuledLine* upper = nullptr;
    for (const RuledLine& lower : band.lines | std::views::filter(&RuledLine::horizontal)) {
        const auto lies_between = [&](const Item& item) {
            return item.y > upper->y1 - tolerance && item.y2() < lower.y1 + tolerance;
        };
        // The test of upper comes first because lies_between reads through it, and the first line
        // has none before it.
        if (upper && lower.y1 - upper->y1 > gap && std::ranges::none_of(band.items, lies_between))
            boxes.push_back({{upper->x1 + inventory.h_tolerance, upper->y1 + tolerance, gap, gap}});
        upper = &lower;
    }
    // Added only after the loop, so that new boxes do not count as items in another space.
    band.items.insert(band.items.end(), boxes.begin(), boxes.end());
}

// The items are in the order of their rows.
void find_rows(RuledLine& line, const std::vector<Item>& items, int tolerance) {
    const auto lowest_ending_by = [&](int y) {
        return last_of(items, [&](const Item& item) { return item.y2() <= y + tolerance; });
    };
    if (line.horizontal) {
        // The line belongs to the last item that ends above it, give or take the tolerance. With
        // none, it is marked as the top of the band and put in row 1.
        const Item* above = lowest_ending_by(line.y1);
        line.tops_band = !above;
        line.startrow = line.endrow = above ? above->startrow : 1;
        return;
    }
    const Item* top = first_of(items, [&](const Item& item) { return item.y >= line.y1 - tolerance; });
    const Item* bottom = lowest_ending_by(line.y2);
    // Where only one end finds an item, that item settles both rows; where neither does, the line
    // stays in row 1.
    line.endrow = bottom ? bottom->endrow : top ? top->startrow : 1;
    line.startrow = top ? top->startrow : line.endrow;
}

// Edges within the tolerance count as reached. With columns at 0, 500 and 1000 and a tolerance of
// 30, a line from 480 to 1010 starts in the second column and also ends there, since 1000 is not
// below 980. A vertical line keeps to one column.
void find_columns(RuledLine& line, const Inventory& inventory) {
    line.startcol = inventory.first_column;
    while (line.startcol < inventory.last_column() &&
           inventory.column(line.startcol + 1).x <= line.x1 + inventory.h_tolerance)
        ++line.startcol;
    line.endcol = line.startcol;
    while (line.horizontal && line.endcol < inventory.last_column() &&
           inventory.column(line.endcol + 1).x < line.x2 - inventory.h_tolerance)
        ++line.endcol;
}

}  // namespace

// Leaves the horizontal lines in order from the top, and the vertical ones from the left.
void of_normalise_lines(BandTable& band, const Inventory& inventory) {
    for (RuledLine& line : band.lines) {
        if (line.x2 < line.x1) std::swap(line.x1, line.x2);
        if (line.y2 < line.y1) std::swap(line.y1, line.y2);
        // The width is right only once the ends are in order, hence the swaps before it.
        line.horizontal = line.x2 - line.x1 > inventory.scale.from_native(widest_vertical_line);
    }
    sort_by(band.lines, [](const RuledLine& line) { return line.horizontal ? line.y1 : line.x1; });
    add_box_rows(band, inventory);
}

void place_lines(BandTable& band, const Inventory& inventory) {
    // find_rows takes the first or last match as the nearest one, which holds only in this order.
    sort_by(band.items, [](const Item& item) { return std::pair(item.startrow, item.endrow); });
    for (RuledLine& line : band.lines) {
        find_rows(line, band.items, inventory.v_tolerance);
        find_columns(line, inventory);
    }
}

}  // namespace ledgerbox::xls
