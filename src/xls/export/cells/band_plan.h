#pragma once

#include "xls/export/export_options.h"
#include "xls/export/inventory/row_property.h"
#include "xls/export/inventory/work_tables.h"

// All that can be settled about a band before its first row is written: expressions compiled, ranges made
// safe to merge, lines turned into borders. Rows count from 1 within the band.
namespace ledgerbox::xls {

// What an object's row means to the block that gets the grid.
struct GridMarks {
    bool heading = false, detail = false;
    bool first = false, last = false;  // named by the caller
};

struct CellPlan {
    CellRange range;
    bool merged = false;
    bool boxed = false;
    bool suppresses_repeats = false;
    GridMarks marks;
    int row_offset = 0;  // from the first list row of a band that shows several

    std::function<Value(int row)> value;
    Type declared_type = Type::Text;
    std::function<bool(int row)> visible;

    RowProperty<QString> format, face;
    RowProperty<int> size, weight;
    RowProperty<bool> italic;
    RowProperty<Alignment> alignment;
    RowProperty<Color> color, background;

    // In native units: the space before the text, and the width to fill when another text follows it.
    int objspace = 0;
    std::optional<int> joined_width;
};

enum class Side { Left, Right, Top, Bottom };

struct BorderPlan {
    CellRange cells;
    Side side;
    int style;
    Color color;
};

struct ShadePlan {
    CellRange cells;
    RowProperty<Color> color;
};

struct ReportPlan;

struct NestedPlan {
    std::unique_ptr<const ReportPlan> report;
    std::function<void(int row)> load;
    int startrow;
    size_t follows;
};

struct BandPlan {
    int row_count = 0;
    int kept_rows = 0;  // those that the band takes even if no cell is written: its box rows
    std::vector<ShadePlan> shades;
    std::vector<RowHeight> row_heights;
    std::vector<NestedPlan> nested;
    std::vector<CellPlan> cells;  // from left to right
    std::vector<BorderPlan> borders;
    std::unique_ptr<const BandPlan> rest;  // what stands below its nested reports
};

struct GroupPlan {
    std::optional<BandPlan> header, trailer;
    bool new_page = false;
};

struct ReportPlan {
    const DataStore* list = nullptr;
    int rows_per_detail = 1;
    BandPlan header, detail, summary, footer;
    std::vector<GroupPlan> groups;  // outermost first
    bool follows_groups = true;     // or else all rows are one group
    bool repeats_group_headers = true;
};

// The plan of the main report, with those of its nested reports inside it. It refers to the report's lists,
// but not to the inventory.
ReportPlan plan_report(const Inventory& inventory, const ExportOptions& options);

}  // namespace ledgerbox::xls
