/*
 * Makes room for nested reports of unknown length. Before any rows exist, a band is split at the
 * foot of a nested report that has items below it, and the lower part is measured from the cut.
 * Once the items have their rows, each nested report gets its first row and the earlier one that
 * it follows.
 */
#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

// The foot of the last nested report above the highest item that has one above it.
std::optional<int> find_cut(const BandTable& band) {
    std::vector<int> tops;
    for (const Item& item : band.items) tops.push_back(item.y);
    std::ranges::sort(tops);
    // The highest item with a report above it decides. With feet at 300 and 500 and items at 100,
    // 400 and 600, the item at 400 sets the cut at 300; the foot at 500 is left for the next
    // round.
    for (const int top : tops) {
        std::optional<int> cut;
        for (const ReportSlot& slot : band.nested)
            if (slot.height > 0 && slot.y2() <= top) cut = std::max(cut, std::optional(slot.y2()));
        if (cut) return cut;
    }
    return std::nullopt;
}

// Takes out what begins at or below the cut, and measures it from there.
template <class Placed>
std::vector<Placed> take_from(std::vector<Placed>& all, int cut) {
    const auto lower = std::ranges::stable_partition(all, [&](const Box& box) { return box.y < cut; });
    std::vector<Placed> taken(lower.begin(), lower.end());
    all.erase(lower.begin(), lower.end());
    for (Box& box : taken) box.y -= cut;
    return taken;
}

// A line that crosses the cut goes on in both parts.
BandTable cut_off(BandTable& band, int cut) {
    // The height is worked out before the band's own is reduced to the cut, and the items and
    // slots taken here leave the upper band.
    BandTable lower{.name = band.name,
                    .height = band.height - cut,
                    .shades = band.shades,
                    .items = take_from(band.items, cut),
                    .nested = take_from(band.nested, cut)};
    for (RuledLine line : band.lines) {
        line.y1 -= cut;
        line.y2 -= cut;
        // The ends may still be in either order, as lines are normalised later. With a cut at 300,
        // a line from 100 to 500 stays above and also runs from -200 to 200 below. A horizontal
        // line exactly on the cut goes to the lower part alone.
        if (std::max(line.y1, line.y2) > 0 || std::min(line.y1, line.y2) == 0) lower.lines.push_back(line);
    }
    std::erase_if(band.lines, [&](const RuledLine& line) { return std::min(line.y1, line.y2) >= cut; });
    band.height = cut;
    return lower;
}

}  // namespace

void cut_below_nested_reports(std::vector<BandTable>& bands) {
    for (auto band = bands.begin(); band != bands.end();) {
        const std::optional<int> cut = find_cut(*band);
        // Inserting may move the bands, so the iterator is replaced by the one returned. It points
        // at the lower part, which is then examined for a further cut.
        band = cut ? bands.insert(band + 1, cut_off(*band, *cut)) : band + 1;
    }
}

void place_nested_reports(BandTable& band) {
    sort_by(band.nested, [](const ReportSlot& slot) { return std::pair(slot.y, slot.x); });
    for (ReportSlot& slot : band.nested) {
        // Counts from 1: a report that begins below the foot of the first one gets 1. The last
        // match wins.
        for (size_t at = 0; &band.nested[at] != &slot; ++at)
            if (band.nested[at].y2() <= slot.y) slot.follows = at + 1;
        for (const Item& item : band.items)
            if (item.y2() <= slot.y) slot.startrow = std::max(slot.startrow, item.endrow + 1);
    }
}

}  // namespace ledgerbox::xls
