/*
 * Turns the inventory of a report into a tree of plans that the writer can follow from band to
 * band. plan_report starts a Planner on report 0; for each band name it gathers the tables of that
 * name, makes cells, shades, borders and nested plans of each, and chains them from top to bottom.
 * A nested slot starts another Planner on its own report. Column values are looked up in the
 * DataStore when a row is written, so the lists must outlive the plan.
 */
#include "xls/export/cells/band_plan.h"

#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

using Kind = ReportObject::Kind;

Value blank_as_null(Value value) {
    return value.type() == Type::Text && QStringView(value.text()).trimmed().isEmpty() ? Value() : value;
}

// The kind is settled once, and the function returned does only the work for its row. A fixed text
// is copied and keeps its blanks, while a computed or uncoded column value that is blank becomes
// null.
std::function<Value(int)> value_of(const ReportObject& object, const DataStore& list) {
    if (object.kind == Kind::Text) return [text = Value(object.text)](int) { return text; };
    if (object.kind == Kind::Compute)
        return [expression = compiled(object.expression, list)](int row) {
            return expression ? blank_as_null((*expression)(row)) : Value();
        };
    return [&list, column = list.column_index(object.name)](int row) {
        Value value = list.item(row, column);
        // The first entry whose code equals the value wins, and its text is used even if it is
        // blank.
        for (const auto& [code, shown] : list.columns()[column].code_table)
            if (code == value) return Value(shown);
        return blank_as_null(std::move(value));
    };
}

// Unlike the other properties, a condition that gives nothing does not hold.
std::function<bool(int)> visibility_of(const ReportObject& object, const DataStore& list) {
    if (object.visible.expression.isEmpty()) return [](int) { return true; };
    return [condition = compiled(object.visible.expression, list)](int row) {
        return condition && condition->holds(row);
    };
}

// Objects that share a cell make one range, which the first of them carries. A range stops short of every
// other object's cell and of the ranges before it: a merge over a value would hide it.
void settle_ranges(std::vector<CellPlan>& cells) {
    const auto same_start = [](const CellPlan& a, const CellPlan& b) {
        return a.range.first_cell().overlaps(b.range.first_cell());
    };
    for (CellPlan& cell : cells) {
        CellRange& range = cell.range;
        // The search finds at least the cell itself, so the owner is not null. An owner that
        // stands earlier is already settled, so its range can be copied as it is; clearing
        // `merged` keeps the same range from being merged twice.
        if (const CellPlan* owner = first_of(cells, [&](auto& other) { return same_start(cell, other); });
            owner != &cell) {
            range = owner->range;
            cell.merged = false;
            continue;
        }
        std::vector<CellRange> obstacles;
        for (const CellPlan& other : cells) {
            if (same_start(cell, other)) {
                range.endrow = std::max(range.endrow, other.range.endrow);
                range.endcol = std::max(range.endcol, other.range.endcol);
            } else {
                // Earlier cells are settled, so a merged one blocks with its whole range. A later
                // one blocks with its first cell only, and gives way to this range when its own
                // turn comes.
                obstacles.push_back(&other < &cell && other.merged ? other.range : other.range.first_cell());
            }
        }
        // Going from the top down keeps the range large. Take rows 1 to 3 and columns 1 to 4, with
        // obstacles at row 1, column 3 and at row 2, column 4: the first cuts the columns to 1 and
        // 2, and the second no longer overlaps. In the other order the range would also shrink to
        // row 1.
        sort_by(obstacles, &CellRange::startrow);
        for (const CellRange& obstacle : obstacles) {
            if (!range.overlaps(obstacle)) continue;
            // An obstacle that starts lower costs rows. One that starts level or higher must lie
            // to the right, since no earlier range covers this first cell, so it costs columns.
            // Either way the first cell stays in the range.
            if (obstacle.startrow > range.startrow)
                range.endrow = obstacle.startrow - 1;
            else
                range.endcol = obstacle.startcol - 1;
        }
        cell.merged = !range.is_one_cell();
    }
}

// The line that closes a table has made a last column of its own, which stays outside the table.
BorderPlan border_of(const RuledLine& line, int last_column) {
    BorderPlan border{line, Side::Left, line.penwidth, line.pencolor};
    if (line.horizontal) {
        border.side = line.tops_band ? Side::Top : Side::Bottom;
    } else if (line.startcol == last_column && last_column > 1) {
        // With last_column 8, a vertical line in column 8 becomes the right side of column 7. If
        // column 1 is the last, no column lies before it and the line stays a left side.
        border.side = Side::Right;
        border.cells.startcol = border.cells.endcol = last_column - 1;
    }
    return border;
}

// Plans the main report or a nested one. A nested report merges no cells, has no say in the grid, and is
// written without its group headers, page breaks and footer.
class Planner {
public:
    Planner(const Inventory& inventory, const ExportOptions& options, size_t report)
        : inventory_(inventory),
          options_(options),
          report_(inventory.reports[report]),
          list_(*report_.list),
          is_main_(report == 0) {}

    ReportPlan plan() const {
        // The writer steps through the list by rows_per_detail, so a step of 0 would never reach
        // the end.
        ReportPlan plan{.list = &list_,
                        .rows_per_detail = std::max(report_.layout->rows_per_detail, 1),
                        .header = band("header").value_or(BandPlan()),
                        .detail = band("detail").value_or(BandPlan()),
                        .summary = band("summary").value_or(BandPlan())};
        for (size_t level = 1; level <= list_.definition().groups.size(); ++level)
            plan.groups.push_back(group(QString::number(level)));
        if (is_main_) {
            plan.footer = band("footer").value_or(BandPlan());
            // Needs plan.groups as filled above. When this is false the writer sees no group
            // changes, so the headers stand once above all rows and the trailers once below them.
            plan.follows_groups = options_.group_newpage && !is_one_form_per_page(plan.groups);
            plan.repeats_group_headers = options_.group_header_mode != 1;
        }
        return plan;
    }

private:
    // Such a report becomes one unbroken list.
    static bool is_one_form_per_page(const std::vector<GroupPlan>& groups) {
        return groups.size() == 1 && groups.front().new_page;
    }

    GroupPlan group(const QString& level) const {
        // This asks band() and not group_band(), so a nested trailer without a table stays absent
        // and does not end the runs.
        if (!is_main_) return {.trailer = band("trailer." + level)};
        const Band* header = find_band(*report_.layout, "header." + level);
        return {group_band("header." + level), group_band("trailer." + level), header && header->new_page};
    }

    // One that is too low to be written still ends the runs of equal values.
    std::optional<BandPlan> group_band(const QString& name) const {
        const Band* listed = find_band(*report_.layout, name);
        // The writer skips an absent band altogether, while an empty plan takes no rows but still
        // ends the runs.
        if (!listed || listed->height <= 0) return std::nullopt;
        return band(name).value_or(BandPlan());
    }

    std::optional<BandPlan> band(const QString& name) const {
        std::optional<BandPlan> whole;
        // Going backwards lets each part take the one below it as its rest. Tables A, B and C of
        // one name are met as C, B, A, and give A with rest B, which has rest C.
        for (const BandTable& table : report_.bands | std::views::reverse) {
            if (table.name != name) continue;
            BandPlan upper = part(table);
            if (whole) upper.rest = std::make_unique<const BandPlan>(std::move(*whole));
            whole = std::move(upper);
        }
        return whole;
    }

    BandPlan part(const BandTable& table) const {
        BandPlan plan{.row_count = table.row_count(), .row_heights = table.row_heights};
        for (const ReportSlot& slot : table.nested)
            plan.nested.push_back(
                {std::make_unique<const ReportPlan>(Planner(inventory_, options_, slot.report).plan()),
                 slot.source->load_report, slot.startrow, slot.follows});
        // From here on the table has at least one item, without which own_columns could give a
        // nested report a last column of 0.
        if (table.items.empty()) return plan;

        const auto [first_column, last_column] = own_columns();
        for (const Shade& shade : table.shades)
            plan.shades.push_back(
                {{shade.startrow, shade.endrow, first_column, last_column}, {shade.color, list_}});
        add_cells(plan, table);
        for (const RuledLine& line : table.lines)
            plan.borders.push_back(border_of(line, inventory_.last_column()));
        return plan;
    }

    std::pair<int, int> own_columns() const {
        if (is_main_) return {inventory_.first_column, inventory_.last_column()};
        int first = inventory_.last_column(), last = 0;
        for (const BandTable& table : report_.bands)
            for (const Item& item : table.items) {
                first = std::min(first, item.startcol);
                last = std::max(last, item.endcol);
            }
        return {first, last};
    }

    void add_cells(BandPlan& plan, const BandTable& table) const {
        std::vector<Item> items = table.items;
        // The order matters later: the first object in a shared cell owns its range, texts are
        // joined in this order, and a new value ends the runs of columns further right before
        // those are reached.
        sort_by(items, [](const Item& item) { return std::tuple(item.x, item.startcol, item.startrow); });
        for (const Item& item : items) {
            if (item.source)
                plan.cells.push_back(cell(item, table.name));
            else
                plan.kept_rows = std::max(plan.kept_rows, item.endrow);
        }
        // Nested ranges are settled too, because their ends still decide how far frames and rows
        // reach. The flags can be cleared only afterwards, since settling both sets and reads
        // them.
        settle_ranges(plan.cells);
        if (!is_main_)
            for (CellPlan& each : plan.cells) each.merged = false;
    }

    CellPlan cell(const Item& item, const QString& band) const {
        const ReportObject& object = *item.source;
        const bool is_column = object.kind == Kind::Column;
        // The row offset counts from 0: a row_in_detail of 2 gives 1, while 0 and 1 both give 0.
        // The declared type picks the format of a null value.
        return {
            .range = item,
            .boxed = object.boxed,
            .suppresses_repeats = object.suppresses_repeats && object.kind != Kind::Text && band == u"detail",
            .marks = is_main_ ? marks(item, band) : GridMarks(),
            .row_offset = std::max(object.row_in_detail, 1) - 1,
            .value = value_of(object, list_),
            .declared_type = is_column ? list_.columns()[list_.column_index(object.name)].type : Type::Text,
            .visible = visibility_of(object, list_),
            .format = {object.format, list_},
            .face = {object.font.face, list_},
            .size = {object.font.size, list_},
            .weight = {object.font.weight, list_},
            .italic = {object.font.italic, list_},
            .alignment = {object.alignment, list_},
            .color = {object.color, list_},
            .background = {object.background, list_},
            .objspace = item.objspace,
            .joined_width =
                item.mergeflag ? std::optional(inventory_.scale.to_native(item.width)) : std::nullopt};
    }

    GridMarks marks(const Item& item, const QString& band) const {
        return {.heading = band == u"header" && item.source->name.endsWith(u"_t"),
                .detail = band == u"detail",
                .first = item.is_named(options_.grid_first_object),
                .last = item.is_named(options_.grid_last_object)};
    }

    const Inventory& inventory_;
    const ExportOptions& options_;
    const ReportTable& report_;
    const DataStore& list_;
    bool is_main_;
};

}  // namespace

ReportPlan plan_report(const Inventory& inventory, const ExportOptions& options) {
    return Planner(inventory, options, 0).plan();
}

}  // namespace ledgerbox::xls
