/*
 * Turns a list's layout into the work tables that the later passes complete. A ReportReader first
 * lists the bands, then sorts the objects that show into their band's items, lines or nested
 * reports. For a nested report it starts a second reader with a frame, whose result joins the same
 * Inventory. The tables point into the layouts and lists they were read from.
 */
#include "xls/export/inventory/inventory.h"

#include "xls/export/inventory/row_property.h"
#include "xls/export/inventory/search.h"

namespace ledgerbox::xls {
namespace {

using Kind = ReportObject::Kind;

// A band no higher than this only keeps its neighbours apart.
constexpr int spacer_height = 10;

// The pen's width counts only for a solid line: in native units 5 gives thin, 6 to 10 medium and
// 11 thick. A pen neither solid nor dashed comes out dotted.
int border_style(const ReportObject& line, const Scale& scale) {
    constexpr int thin = 1, medium = 2, dashed = 3, dotted = 4, thick = 5;
    if (line.pen != Pen::Solid) return line.pen == Pen::Dashed ? dashed : dotted;
    const int width = scale.to_native(line.pen_width);
    return width > 10 ? thick : width > 5 ? medium : thin;
}

// Foreground objects are counted with the header. If that band was left out as a spacer, they are
// left out with it.
QString band_of(const ReportObject& object, const Layout& layout) {
    if (object.band != u"foreground") return object.band;
    return layout.kind == Layout::Kind::Crosstab ? "header[1]" : "header";
}

bool is_exported(const ReportObject& object) {
    // A backdrop, and the filler after a grid's last column.
    const bool decoration = (object.name == u"sys_back" && object.band == u"foreground") ||
                            (object.name == u"sys_lastcol" && object.band == u"detail");
    // An object hidden by its constant still counts when it has an expression, whatever that gives
    // at the current row.
    const bool never_shown = !object.visible.constant && object.visible.expression.isEmpty();
    return !decoration && !never_shown && !object.only_on_paper;
}

Warning units_differ(const QString& object_name, Units outer, Units inner) {
    return {"错误提示", QString("当前报表的子数据窗口或嵌套数据窗口的计量单位不一致!\r\n\r\n"
                                "对象名称：:%1\r\n报表的计量类型：%2\r\n对象的计量类型：%3")
                            .arg(object_name, QString::number(int(outer)), QString::number(int(inner)))};
}

// Reads the main report, or the one nested in `frame`. Nested objects move right with their frame, since all
// reports share the sheet's columns. They do not move down: their rows count within their own bands.
class ReportReader {
public:
    ReportReader(Inventory& inventory, const ExportOptions& options, const DataStore& list,
                 std::optional<Box> frame = {})
        : inventory_(inventory), options_(options), list_(list), frame_(frame) {}

    // The layout goes on the heap before pointers to its objects are taken, so they stay valid
    // when the ReportTable is moved.
    ReportTable read(Layout layout) {
        ReportTable report{&list_, std::make_unique<const Layout>(std::move(layout))};
        for (const Band& band : report.layout->bands)
            if (band.height > spacer_height) report.bands.push_back({band.name, band.height, {{band.color}}});
        for (const ReportObject& object : report.layout->objects) {
            BandTable* band = named(report.bands, band_of(object, *report.layout));
            if (band && is_exported(object)) add(object, *band, report.layout->units);
        }
        return report;
    }

private:
    // A sheet's grid cannot change from row to row, so geometry is taken once, at the current row.
    int now(const Property<int>& property) const {
        return RowProperty(property, list_).at(list_.current_row());
    }

    void add(const ReportObject& object, BandTable& band, Units units) {
        Box box{now(object.x), now(object.y), now(object.width), now(object.height)};
        if (box.y > band.height) return;
        if (frame_) {
            // A reader with a frame goes no deeper: reports inside a nested report are left out.
            // So is what starts right of the frame, except lines. The test comes before the shift,
            // while x still counts from the frame's edge.
            if (object.kind == Kind::Report || (object.kind != Kind::Line && box.x > frame_->width)) return;
            box.x += frame_->x;
        }
        if (object.kind == Kind::Line)
            add_line(object, box, band);
        else if (object.kind == Kind::Report)
            add_nested(object, box, band, units);
        else if (object.kind != Kind::Compute || !object.expression.isEmpty())
            band.items.push_back({box, {}, &object});
    }

    void add_line(const ReportObject& line, const Box& box, BandTable& band) const {
        if (options_.compare_text && line.tag == options_.compare_text->trimmed()) return;
        band.lines.push_back({.x1 = box.x,
                              .y1 = box.y,
                              .x2 = box.x2(),
                              .y2 = box.y2(),
                              .pencolor = now(line.color),
                              .penwidth = border_style(line, inventory_.scale)});
    }

    // The report is loaded for the current row before its layout is read. One in other units is
    // left out with a warning, since its positions could not be added to the frame's.
    void add_nested(const ReportObject& object, const Box& box, BandTable& band, Units units) {
        if (!object.report) return;
        if (object.load_report) object.load_report(list_.current_row());
        Layout layout = report_layout(*object.report);
        if (layout.units != units) {
            inventory_.warnings.push_back(units_differ(object.name, units, layout.units));
            return;
        }
        // The index is taken before the nested report is appended: with place 0 kept for the main
        // report, the first slot gets 1. It stays right because the nested reader appends no
        // reports of its own.
        band.nested.push_back({box, &object, inventory_.reports.size()});
        inventory_.reports.push_back(
            ReportReader(inventory_, options_, *object.report, box).read(std::move(layout)));
    }

    Inventory& inventory_;
    const ExportOptions& options_;
    const DataStore& list_;
    std::optional<Box> frame_;
};

}  // namespace

Inventory of_inventory(const DataStore& list, const ExportOptions& options) {
    Layout layout = report_layout(list);
    // Worked out before the layout is moved away. The tolerances come in native units and are
    // turned into the report's, in which positions are kept.
    const Scale scale(layout.units);
    Inventory inventory{.scale = scale,
                        .v_tolerance = scale.from_native(options.v_tolerance),
                        .h_tolerance = scale.from_native(options.h_tolerance),
                        .first_column = std::clamp(options.first_column, 1, 2),
                        .column_flag = options.column_flag};
    // The nested reports are finished first, so the main one's place is kept for it.
    inventory.reports.emplace_back();
    ReportTable main = ReportReader(inventory, options, list).read(std::move(layout));
    inventory.reports.front() = std::move(main);
    return inventory;
}

}  // namespace ledgerbox::xls
