#pragma once

#include <cmath>

#include "platform/list/report_layout.h"

// What the export knows about a report. The inventory fills these tables, the geometry passes complete them,
// and the band plans are made from them.
//
// Positions are in the report's own units. Rows count from 1 within their band, columns from 1 on the sheet.
namespace ledgerbox::xls {

// Fixed distances are given in native units, and the sheet's sizes are worked out from them.
class Scale {
public:
    explicit Scale(Units units) : native_per_unit_(pixels_per_unit(units) / pixels_per_unit(Units::Native)) {}

    int to_native(int distance) const { return int(std::lround(distance * native_per_unit_)); }
    int from_native(int distance) const { return int(std::lround(distance / native_per_unit_)); }

private:
    double native_per_unit_;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    int x2() const { return x + width; }
    int y2() const { return y + height; }
};

// Both ends are included.
struct CellRange {
    int startrow = 1, endrow = 1;
    int startcol = 0, endcol = 0;

    bool is_one_cell() const { return startrow == endrow && startcol == endcol; }
    bool shares_rows(const CellRange& other) const {
        return startrow <= other.endrow && endrow >= other.startrow;
    }
    bool overlaps(const CellRange& other) const {
        return shares_rows(other) && startcol <= other.endcol && endcol >= other.startcol;
    }
    CellRange first_cell() const { return {startrow, startrow, startcol, startcol}; }
    CellRange moved_down(int rows) const { return {startrow + rows, endrow + rows, startcol, endcol}; }
};

// A text, a column or a computed field. Without a source it is a box row: it keeps a sheet row for the empty
// space between two lines.
struct Item : Box, CellRange {
    const ReportObject* source = nullptr;
    int objspace = 0;        // native units left free before its text
    bool mergeflag = false;  // a later item's text joins this one's in its cell

    bool is_named(QStringView name) const { return source && !name.isEmpty() && source->name == name; }
};

// A horizontal line has the row above it, a vertical one the column to its right.
struct RuledLine : CellRange {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool horizontal = false;
    bool tops_band = false;  // horizontal, with no row above it
    Color pencolor = 0;
    int penwidth = 1;  // a border style of the sheet
};

// The object that holds a nested report.
struct ReportSlot : Box {
    const ReportObject* source = nullptr;
    size_t report = 0;   // in Inventory::reports
    int startrow = 1;    // the band row below which it is written
    size_t follows = 0;  // and below this many of the band's nested reports, counted from the top
};

struct RowHeight {
    int row;
    double points;
};

// Rows of a band that have a background colour.
struct Shade {
    Property<Color> color;
    int startrow = 1, endrow = 0;
};

// Objects and lines influence one another only within one of these.
struct BandTable {
    QString name;
    int height = 0;
    std::vector<Shade> shades;  // one, until the levels of a crosstab's header are joined
    std::vector<Item> items;
    std::vector<RuledLine> lines;
    std::vector<ReportSlot> nested;
    std::vector<RowHeight> row_heights;

    int row_count() const { return items.empty() ? 0 : std::ranges::max(items, {}, &Item::endrow).endrow; }
};

// The main report, or one nested in it.
struct ReportTable {
    const DataStore* list = nullptr;
    std::unique_ptr<const Layout> layout;
    std::vector<BandTable> bands;
};

struct SheetColumn {
    int x = 0, width = 0;

    int x2() const { return x + width; }
};

// Something that the operator should know, though the export goes on.
struct Warning {
    QString title, text;
};

struct Inventory {
    Scale scale;
    int v_tolerance = 0, h_tolerance = 0;
    std::vector<ReportTable> reports;  // the main one first
    std::vector<Warning> warnings;

    std::vector<SheetColumn> columns;  // from the sheet's first, which may be a margin
    int first_column = 1;              // the first that is the report's own
    bool column_flag = false;          // objects are matched with the lines around them
    int grid_first_row = 0;            // 0 leaves it to the column headings

    const Layout& layout() const { return *reports.front().layout; }
    int last_column() const { return int(columns.size()); }
    const SheetColumn& column(int number) const { return columns.at(number - 1); }

    std::vector<BandTable*> all_bands() {
        std::vector<BandTable*> bands;
        for (ReportTable& report : reports)
            for (BandTable& band : report.bands) bands.push_back(&band);
        return bands;
    }
};

}  // namespace ledgerbox::xls
