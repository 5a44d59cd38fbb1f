#include <span>

#include "platform/value/failure.h"
#include "xls/export/geometry/geometry.h"
#include "xls/export/inventory/search.h"
#include "xls/writer/range.h"

namespace ledgerbox::xls {
namespace {

// In native units.
constexpr int line_clearance = 50;
constexpr int narrowest_margin = 20;

using Columns = std::vector<SheetColumn>;

constexpr auto left_to_right = [](const Box& box) { return std::pair(box.x, box.y); };

// From left to right. Box rows have no say in the columns.
std::vector<Box> boxes_where(std::span<const ReportTable> reports, auto wanted) {
    std::vector<Box> boxes;
    for (const ReportTable& report : reports)
        for (const BandTable& band : report.bands)
            for (const Item& item : band.items)
                if (item.source && wanted(item, band.name)) boxes.push_back(item);
    sort_by(boxes, left_to_right);
    return boxes;
}

// Each detail object has a column of its own. A nested report's object takes the column that a report before
// it has where it stands, so that one column of the report stays one column of the sheet.
Columns grid_columns(Inventory& inventory) {
    std::vector<Box> boxes;
    for (const ReportTable& report : inventory.reports) {
        const auto opens_column = [&](const Item& item, const QString& band) {
            return band == u"detail" && std::ranges::none_of(boxes, [&](const Box& box) {
                       return std::abs(item.x - box.x) <= inventory.h_tolerance;
                   });
        };
        std::ranges::copy(boxes_where(std::span(&report, 1), opens_column), std::back_inserter(boxes));
    }
    sort_by(boxes, left_to_right);
    Columns columns;
    for (const Box& box : boxes) columns.push_back({box.x, box.width});
    return columns;
}

struct BandLine {
    QString band;
    RuledLine* line;
};

// From left to right.
std::vector<BandLine> lines_of(Inventory& inventory, bool horizontal) {
    std::vector<BandLine> lines;
    for (BandTable* band : inventory.all_bands())
        for (RuledLine& line : band->lines)
            if (line.horizontal == horizontal) lines.push_back({band->name, &line});
    sort_by(lines, [](const BandLine& each) { return each.line->x1; });
    return lines;
}

// Two vertical lines are only a frame. A table has another one well inside them.
bool is_ruled_table(const std::vector<BandLine>& verticals, int clearance) {
    return std::ranges::any_of(verticals, [&](const BandLine& inner) {
        return inner.band == verticals.front().band &&
               inner.line->x1 > verticals.front().line->x1 + clearance &&
               inner.line->x2 < verticals.back().line->x2 - clearance;
    });
}

Columns free_form_columns(Inventory& inventory) {
    Columns columns;
    // An edge opens a column, and closes the one before, unless it is within the tolerance of that one.
    const auto add_edge = [&](int x, int width) {
        if (!columns.empty()) {
            if (x - columns.back().x <= inventory.h_tolerance) return;
            columns.back().width = x - columns.back().x;
        }
        columns.push_back({x, width});
    };
    const auto add_objects = [&](auto wanted) {
        for (const Box& box : boxes_where(inventory.reports, wanted)) add_edge(box.x, box.width);
    };

    const std::vector<BandLine> lines = lines_of(inventory, !inventory.column_flag);
    const bool ruled =
        inventory.column_flag && is_ruled_table(lines, inventory.scale.from_native(line_clearance));
    inventory.column_flag = ruled;

    add_objects([&](const Item& item, const QString& band) {
        return !item.is_named(u"report_title") && band != u"footer" &&
               (!ruled || item.x < lines.front().line->x1);
    });
    for (const BandLine& each : lines) {
        add_edge(each.line->x1, each.line->x2 - each.line->x1);
        each.line->startcol = int(columns.size()) + inventory.first_column - 1;
    }
    if (ruled) add_objects([&](const Item& item, const QString&) { return item.x > lines.back().line->x2; });
    return columns;
}

}  // namespace

void of_columns(Inventory& inventory) {
    Columns columns = inventory.layout().kind == Layout::Kind::FreeForm ? free_form_columns(inventory)
                                                                        : grid_columns(inventory);
    // A report of nothing but a title still needs a cell for it.
    if (columns.empty()) columns.emplace_back();
    if (inventory.first_column == 2) {
        const int margin = std::max(columns.front().x, inventory.scale.from_native(narrowest_margin));
        columns.insert(columns.begin(), {-margin, margin});
    }
    if (std::ssize(columns) > max_columns) throw Failure("报表的列数不能大于256列,生成文件失败!");
    inventory.columns = std::move(columns);
}

}  // namespace ledgerbox::xls
