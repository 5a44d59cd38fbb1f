/*
 * Describes the pages of a list and the order in which their bands are drawn. report_layout takes
 * the list's own layout or the one from grid_layout, drops what is hidden and fills in the texts;
 * body_bands then walks the rows of such a layout. Objects are tied to their band only by its
 * name, so heading, cells and footer can be added separately. The bands are handed on as pointers
 * into the layout, which has to outlive them unchanged.
 */
#include "platform/list/report_layout.h"

#include <algorithm>

namespace ledgerbox {
namespace {

using Kind = ReportObject::Kind;

constexpr int title_height = 40;
constexpr int line_height = 22;
constexpr int character_width = 16;
constexpr int row_height = 24;
constexpr int portrait_width = 703;  // A4 between the usual margins
constexpr int landscape_width = 1032;
constexpr Color heading_shade = 0xEEF1F5;

// Narrow lists are spread over the sheet. Wide ones turn it, and printing shrinks what is still too wide.
std::vector<int> column_edges(const DataStore& list, const std::vector<int>& visible) {
    // Edges rather than widths, so that neighbouring cells still share a border after the integer
    // scaling. A natural width of 500 is stretched to exactly 703. One of 740 is not over 773 (703
    // * 11 / 10), so it stays upright at 740 and is left to the shrinking; from 774 on the sheet
    // is turned.
    std::vector<int> edges = {0};
    for (const int column : visible) edges.push_back(edges.back() + list.columns()[column].width * 9 / 10);
    // At least 1, because without visible columns the last edge is 0, and natural is a divisor
    // below.
    const int natural = std::max(edges.back(), 1);
    const int sheet = natural > portrait_width * 11 / 10 ? landscape_width : portrait_width;
    if (natural < sheet)
        for (int& edge : edges) edge = edge * sheet / natural;
    return edges;
}

// Returns the height used, which is where the column headings start. The title and the values get
// no text here; report_layout fills them in by name.
int add_heading(Layout& layout, const DataStore& list, int width) {
    layout.objects.push_back({.name = title_text,
                              .band = "header",
                              .width = width,
                              .height = title_height,
                              .alignment = Alignment::Centre,
                              .font = {.size = 16, .weight = 700}});
    int top = title_height;
    const auto add_line = [&](const QString& name, const QString& label, Alignment alignment) {
        // An empty or hidden text takes no line, so the ones after it move up.
        if (list.text(name).isEmpty() || !list.is_visible(name)) return;
        // The value begins where its label ends: five characters take 5 * 16 = 80 units.
        const int left = int(label.size()) * character_width;
        if (left > 0)
            layout.objects.push_back({.name = name + "_label",
                                      .band = "header",
                                      .y = top,
                                      .width = left,
                                      .height = line_height,
                                      .text = label});
        layout.objects.push_back({.name = name,
                                  .band = "header",
                                  .x = left,
                                  .y = top,
                                  .width = width - left,
                                  .height = line_height,
                                  .alignment = alignment});
        top += line_height;
    };
    add_line(period_text, {}, Alignment::Centre);
    for (const TextObject& object : list.definition().texts)
        if (object.name != period_text) add_line(object.name, object.label, Alignment::Left);
    return top;
}

void add_footer(Layout& layout, int width) {
    layout.bands.push_back({"footer", line_height});
    layout.objects.push_back({.kind = Kind::Compute,
                              .name = "page_number",
                              .band = "footer",
                              .width = width,
                              .height = line_height,
                              .expression = "'第 ' + page() + ' 页  共 ' + pagecount() + ' 页'",
                              .alignment = Alignment::Centre,
                              .only_on_paper = true});
}

// A hidden column of a grid takes along the texts and fields that stand wholly above or below it. Lines stay:
// the one at a column's edge also borders its neighbour.
void drop_hidden_columns(Layout& layout, const DataStore& list) {
    // Left and right edge in order, even for a negative width. Only constants count, not positions
    // computed by an expression.
    const auto extent = [](const ReportObject& object) {
        const int end = object.x.constant + object.width.constant;
        return std::pair(std::min(object.x.constant, end), std::max(object.x.constant, end));
    };
    std::vector<std::pair<int, int>> hidden;
    for (const ReportObject& object : layout.objects) {
        // With an expression the object may still appear on some rows, so its column is kept.
        const bool never_shown = !object.visible.constant && object.visible.expression.isEmpty();
        if (object.band == u"detail" && object.kind != Kind::Line &&
            (never_shown || !list.is_visible(object.name)))
            hidden.push_back(extent(object));
    }
    // If the hidden column spans 100 to 180, a heading at 100 to 180 goes, while a title from 0 to
    // 703 reaches beyond it and stays.
    std::erase_if(layout.objects, [&](const ReportObject& object) {
        const auto own = extent(object);
        return object.band != u"detail" && object.kind != Kind::Line &&
               std::ranges::any_of(hidden, [&](auto column) {
                   return own.first >= column.first && own.second <= column.second;
               });
    });
}

}  // namespace

Layout grid_layout(const DataStore& list) {
    const std::vector<int> visible = list.visible_columns();
    const std::vector<int> edges = column_edges(list, visible);
    const bool has_totals =
        std::ranges::any_of(visible, [&](int column) { return list.shows_total(list.columns()[column]); });

    // The limit of column_edges still tells the two cases apart after stretching: upright grids
    // end at 773 or less, turned ones at 1032 or more.
    Layout layout{.kind = Layout::Kind::Grid,
                  .page = {.landscape = edges.back() > portrait_width * 11 / 10, .fit_width = true}};
    const int headings_top = add_heading(layout, list, edges.back());
    // The header band holds the texts and, below them, the row of column headings. Without totals
    // the summary has height 0, and body_bands passes over it.
    layout.bands = {{"header", headings_top + row_height},
                    {"detail", row_height},
                    {"summary", has_totals ? row_height : 0}};

    for (size_t place = 0; place < visible.size(); ++place) {
        const Column& column = list.columns()[visible[place]];
        const auto add_cell = [&](ReportObject cell) {
            cell.x = edges[place];
            cell.width = edges[place + 1] - edges[place];
            cell.height = row_height;
            cell.boxed = true;
            layout.objects.push_back(std::move(cell));
        };
        add_cell({.name = column.name + "_t",
                  .band = "header",
                  .y = headings_top,
                  .text = column.caption,
                  .alignment = Alignment::Centre,
                  .font = {.weight = 700},
                  .background = heading_shade});
        add_cell({.kind = Kind::Column,
                  .name = column.name,
                  .band = "detail",
                  .format = column.format,
                  .alignment = column.alignment,
                  .color = {0x000000, column.color_expression}});
        // Once one column has a total, the others get a summary cell too, so that the ruling runs
        // across the whole row.
        if (list.shows_total(column))
            add_cell({.kind = Kind::Compute,
                      .name = column.total_name,
                      .band = "summary",
                      .expression = column.total_expression,
                      .format = column.format,
                      .alignment = column.alignment,
                      .font = {.weight = 700}});
        else if (has_totals)
            add_cell({.name = column.name + "_s",
                      .band = "summary",
                      .text = place == 0 ? "合计" : "",
                      .alignment = Alignment::Centre,
                      .font = {.weight = 700}});
    }
    // Only now, because the assignment to layout.bands above would discard a footer added earlier.
    add_footer(layout, edges.back());
    return layout;
}

Layout report_layout(const DataStore& list) {
    Layout layout = list.definition().layout ? list.definition().layout(list) : grid_layout(list);
    // Has to come before the next step, which erases the hidden detail objects whose extents are
    // needed here.
    if (layout.kind == Layout::Kind::Grid) drop_hidden_columns(layout, list);
    std::erase_if(layout.objects, [&](const ReportObject& object) { return !list.is_visible(object.name); });
    for (ReportObject& object : layout.objects)
        if (object.kind == Kind::Text) object.text = list.text(object.name, object.text);
    return layout;
}

std::vector<BandUse> body_bands(const Layout& layout, const DataStore& list) {
    struct Level {
        const Band* header;
        const Band* trailer;
        std::vector<int> starts;
        bool starts_at(int row) const { return std::ranges::binary_search(starts, row); }
    };
    std::vector<Level> levels;
    for (int level = 1; level <= std::ssize(list.definition().groups); ++level)
        levels.push_back({find_band(layout, "header." + QString::number(level)),
                          find_band(layout, "trailer." + QString::number(level)), list.group_starts(level)});

    std::vector<BandUse> uses;
    const auto use = [&](const Band* band, int row) {
        // A band that the layout lacks or gives no height is left out.
        if (band && band->height > 0) uses.push_back({band, row});
    };
    const Band* detail = find_band(layout, "detail");
    for (int row = 1; row <= list.row_count(); ++row) {
        // Headers open in level order and trailers close in reverse, so that groups nest. With
        // five rows and starts {1, 4}, the header precedes rows 1 and 4, and the trailer follows
        // row 3 and, as the list ends there, row 5.
        for (const Level& level : levels)
            if (level.starts_at(row)) use(level.header, row);
        use(detail, row);
        for (auto level = levels.rbegin(); level != levels.rend(); ++level)
            if (row == list.row_count() || level->starts_at(row + 1)) use(level->trailer, row);
    }
    // An empty list still gets its summary, with row 0.
    use(find_band(layout, "summary"), list.row_count());
    return uses;
}

// The result points into the layout's bands; it is null if none has that name.
const Band* find_band(const Layout& layout, const QString& name) {
    const auto band = std::ranges::find(layout.bands, name, &Band::name);
    return band == layout.bands.end() ? nullptr : &*band;
}

// Counts 96 pixels to the inch: 1000 thousandths of an inch make 96, and 1000 of a centimetre
// 37.8, about 96 / 2.54.
double pixels_per_unit(Units units) {
    switch (units) {
        case Units::Native: return 0.25;
        case Units::InchThousandths: return 0.096;
        case Units::CentimetreThousandths: return 0.0378;
        case Units::Pixels: break;
    }
    return 1;
}

}  // namespace ledgerbox
