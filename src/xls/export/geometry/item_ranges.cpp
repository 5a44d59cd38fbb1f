#include <span>

#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

// The nearest line on each side of an item.
struct Frame {
    const RuledLine *top = nullptr, *bottom = nullptr, *left = nullptr, *right = nullptr;
    bool is_shared = false;  // another item stands between the same lines

    bool holds_one_item() const { return left && right && !is_shared; }
    auto positions() const {
        const auto of = [](const RuledLine* line, int RuledLine::*end) {
            return line ? std::optional(line->*end) : std::nullopt;
        };
        return std::array{of(top, &RuledLine::y1), of(bottom, &RuledLine::y1), of(left, &RuledLine::x1),
                          of(right, &RuledLine::x1)};
    }
};

bool runs_past(const RuledLine& line, const Item& item) { return line.x1 < item.x2() && line.x2 > item.x; }

Frame frame_of(const Item& item, const std::vector<RuledLine>& lines, const Inventory& inventory) {
    const int top = item.y + inventory.v_tolerance, bottom = item.y2() - inventory.v_tolerance;
    const int left = item.x + inventory.h_tolerance, right = item.x2() - inventory.h_tolerance;
    const auto across = [&](const RuledLine& line) { return line.horizontal && runs_past(line, item); };
    const auto beside = [&](const RuledLine& line) {
        return !line.horizontal && line.y1 <= top && line.y2 >= bottom;
    };
    return {last_of(lines, [&](const RuledLine& line) { return across(line) && line.y1 <= top; }),
            first_of(lines, [&](const RuledLine& line) { return across(line) && line.y1 >= bottom; }),
            last_of(lines, [&](const RuledLine& line) { return beside(line) && line.x1 < left; }),
            first_of(lines, [&](const RuledLine& line) { return beside(line) && line.x1 > right; })};
}

// One for each item, in their order.
std::vector<Frame> frames_of(const BandTable& band, const Inventory& inventory) {
    std::vector<Frame> frames;
    for (const Item& item : band.items) frames.push_back(frame_of(item, band.lines, inventory));
    for (Frame& frame : frames)
        frame.is_shared = std::ranges::count(frames, frame.positions(), &Frame::positions) > 1;
    return frames;
}

// An item starts below the one above it, and reaches down to the one below it or to its deeper neighbours.
// Items that touch are one above the other: that is how boxed cells are laid out.
void stack_rows(std::span<Item> items, int tolerance) {
    for (size_t at = 0; at < items.size(); ++at) {
        Item& item = items[at];
        const auto is_above = [&](const Item& other) { return other.y2() <= item.y && other.y < item.y; };
        const auto is_below = [&](const Item& other) { return other.y > item.y2() - tolerance; };
        const auto is_deeper = [&](const Item& other) { return other.endrow > item.endrow; };

        if (const Item* above = last_of(items.first(at), is_above))
            item.startrow = item.endrow = above->endrow + 1;
        if (const Item* below = first_of(items.subspan(at + 1), is_below)) {
            if (below->startrow > item.startrow) item.endrow = below->startrow - 1;
        } else if (const Item* deeper = first_of(items, is_deeper)) {
            item.endrow = deeper->endrow;
        }
    }
}

// The columns that the item covers. One that it merely touches is not among them.
void span_own_edges(Item& item, const Inventory& inventory) {
    item.startcol = inventory.last_column() + 1;
    while (item.startcol > inventory.first_column && inventory.column(item.startcol - 1).x2() > item.x)
        --item.startcol;
    item.endcol = inventory.first_column - 1;
    while (item.endcol < inventory.last_column() && inventory.column(item.endcol + 1).x < item.x2())
        ++item.endcol;
}

void span_columns(Item& item, const Frame& frame, const Inventory& inventory) {
    // Only the lines of a free-form report have made columns.
    if (frame.holds_one_item() && inventory.layout().kind == Layout::Kind::FreeForm) {
        item.startcol = frame.left->startcol;
        item.endcol = frame.right->startcol - 1;
    } else {
        span_own_edges(item, inventory);
    }
    item.startcol = std::min(item.startcol, inventory.last_column());
    item.endcol = std::max(item.endcol, item.startcol);
}

// An item alone in a box of lines.
struct RuledCell {
    Item* item;
    Frame frame;
};

// Cells that hang from one line start in one row, and cells that stand on one line end in one row. A side
// without a line goes to the band's edge, except at the end of the report.
void stretch_ruled_cells(std::span<const RuledCell> cells, const QString& band, int tolerance) {
    const bool reaches_edges = band != u"summary" && band != u"footer";
    for (size_t at = 0; at < cells.size(); ++at) {
        Item& item = *cells[at].item;
        const RuledLine *top = cells[at].frame.top, *bottom = cells[at].frame.bottom;
        if ((!top && band == u"header") || (!bottom && band == u"summary")) continue;

        const auto hangs_from_top = [&](const RuledCell& other) {
            return other.item->source && other.item->y >= top->y1 - tolerance && runs_past(*top, *other.item);
        };
        if (!top) {
            if (reaches_edges) item.startrow = 1;
        } else if (const RuledCell* first = first_of(cells.first(at), hangs_from_top)) {
            item.startrow = first->item->startrow;
        }

        const auto ends_with_it = [&](const RuledCell& other) {
            return other.item->source &&
                   (bottom ? other.item->y < bottom->y1 && runs_past(*bottom, *other.item)
                           : reaches_edges && other.item->endrow > item.endrow);
        };
        if (const RuledCell* last = last_of(cells.subspan(at + 1), ends_with_it))
            item.endrow = std::max(item.endrow, last->item->endrow);
        item.endrow = std::max(item.endrow, item.startrow);
    }
}

bool is_in_main_report(const BandTable& band, const Inventory& inventory) {
    return first_of(inventory.reports.front().bands, [&](const BandTable& each) { return &each == &band; });
}

}  // namespace

void place_items(BandTable& band, const Inventory& inventory, bool use_lines) {
    sort_by(band.items, [](const Item& item) { return std::pair(item.y, item.x); });
    // Twice, so that items learn the rows of those further down.
    stack_rows(band.items, inventory.v_tolerance);
    stack_rows(band.items, inventory.v_tolerance);

    const std::vector<Frame> frames =
        use_lines ? frames_of(band, inventory) : std::vector<Frame>(band.items.size());
    std::vector<RuledCell> ruled_cells;
    for (size_t at = 0; at < frames.size(); ++at) {
        Item& item = band.items[at];
        const Frame& frame = frames[at];
        if (item.is_named(u"report_title") && is_in_main_report(band, inventory)) {
            item.startcol = inventory.first_column;
            item.endcol = inventory.last_column();
        } else {
            span_columns(item, frame, inventory);
        }
        if (frame.holds_one_item() && (frame.top || frame.bottom)) ruled_cells.push_back({&item, frame});
    }
    stretch_ruled_cells(ruled_cells, band.name, inventory.v_tolerance);
}

}  // namespace ledgerbox::xls
