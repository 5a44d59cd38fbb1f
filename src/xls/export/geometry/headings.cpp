/*
 * Reshapes header bands whose items already have rows. A crosstab's levels are stacked into a
 * single band, each moved down by the height and the rows of those before it. Later, headings are
 * stretched so that those above one another fill the space between the first heading row and the
 * band's last row without gaps.
 */
#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

// Positions move by the height so far and rows by the row count so far. Below a header 200 high
// with 3 rows, an item at 10 in row 1 goes to 210 in row 4. Both amounts must hold still until the
// whole level is moved, so the height grows last.
void append_below(BandTable& header, BandTable level) {
    const int rows = header.row_count();
    for (Item& item : level.items) {
        item.y += header.height;
        item.startrow += rows;
        item.endrow += rows;
        header.items.push_back(item);
    }
    // Only positions move here, because place_lines gives lines their cells after the join.
    for (RuledLine& line : level.lines) {
        line.y1 += header.height;
        line.y2 += header.height;
        header.lines.push_back(line);
    }
    for (ReportSlot& slot : level.nested) {
        slot.y += header.height;
        header.nested.push_back(slot);
    }
    for (const Shade& shade : level.shades)
        header.shades.push_back({shade.color, shade.startrow + rows, shade.endrow + rows});
    header.height += level.height;
}

// An item with the given name wins at once, even over a higher one ending in "_t". Returns 0 if
// neither kind is found.
int first_heading_row(const BandTable& header, const QString& title_object) {
    int first_row = 0;
    for (const Item& item : header.items) {
        if (item.is_named(title_object)) return item.startrow;
        if (item.source && item.source->name.endsWith(u"_t") && (first_row == 0 || item.startrow < first_row))
            first_row = item.startrow;
    }
    return first_row;
}

}  // namespace

// The layout lists its bands in the order of the page.
void join_header_levels(ReportTable& report) {
    const auto is_level = [](const BandTable& band) {
        return band.name == u"header" || band.name.startsWith(u"header[");
    };
    BandTable header{"header"};
    for (const BandTable& band : report.bands)
        if (is_level(band)) append_below(header, band);
    // The levels have been copied by now, so they can go. The joined header is put in front even
    // if there was no level at all.
    std::erase_if(report.bands, is_level);
    report.bands.insert(report.bands.begin(), std::move(header));
}

int even_out_headings(BandTable& header, const QString& title_object) {
    const int first_row = first_heading_row(header, title_object);
    if (first_row == 0) return 0;
    const int last_row = header.row_count();

    // Items are changed in place, so each one sees the new rows of those before it. With first row
    // 2 and last row 5, a heading in row 2 above one in row 4 becomes 2 to 3, and the lower one
    // then becomes 4 to 5.
    sort_by(header.items, [](const Item& item) { return std::tuple(item.x, item.y, item.x2()); });
    for (Item& item : header.items) {
        if (item.startrow < first_row) continue;
        const auto in_line = [&](const Item& other) {
            // Items that merely touch side by side do not limit each other.
            return other.startrow >= first_row && other.x < item.x2() && other.x2() > item.x;
        };
        const Item* above = last_of(
            header.items, [&](const Item& other) { return in_line(other) && other.endrow < item.startrow; });
        const Item* below = first_of(
            header.items, [&](const Item& other) { return in_line(other) && other.startrow > item.endrow; });
        item.startrow = above ? above->endrow + 1 : first_row;
        item.endrow = below ? below->startrow - 1 : last_row;
    }
    return first_row;
}

}  // namespace ledgerbox::xls
