#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// A report as bands of placed objects: what printing and the export both read. Nested reports, header
// levels, several rows to a detail, suppressed repeats and a group's new page are for the export alone.
namespace ledgerbox {

class DataStore;

// 0xRRGGBB, or `transparent`.
using Color = int;
inline constexpr Color transparent = -1;

// A constant, and perhaps an expression that takes its place row by row.
template <class T>
struct Property {
    Property() = default;
    template <std::convertible_to<T> Constant>
    Property(Constant&& value, QString formula = {})
        : constant(std::forward<Constant>(value)), expression(std::move(formula)) {}

    T constant{};
    QString expression;
};

// Pixels are 96 to the inch.
enum class Units { Native, Pixels, InchThousandths, CentimetreThousandths };
enum class Alignment { Left, Right, Centre };
enum class Pen { Solid, Dashed, Dotted };

struct ReportFont {
    Property<QString> face = "宋体";
    Property<int> size = 9;  // points
    Property<int> weight = 400;
    Property<bool> italic = false;
};

struct ReportObject {
    enum class Kind { Text, Column, Compute, Line, Report };

    Kind kind = Kind::Text;
    // A Column shows the list's column of this name. DataStore::set_visible and set_text go by it.
    QString name;
    QString band;
    // From the band's top left corner. A Line runs from (x, y) to (x + width, y + height).
    Property<int> x, y, width, height;

    QString text;        // of a Text
    QString expression;  // of a Compute
    Property<QString> format;
    Property<Alignment> alignment = Alignment::Left;
    ReportFont font;
    Property<Color> color = 0x000000;
    Property<Color> background = transparent;
    bool boxed = false;
    Property<bool> visible = true;
    QString tag;

    Pen pen = Pen::Solid;
    int pen_width = 1;

    int row_in_detail = 1;                    // which of the band's rows it shows; see rows_per_detail
    std::shared_ptr<const DataStore> report;  // of a Report: the nested list
    // Where the nested rows depend on the outer row, this fills `report` with those of one.
    std::function<void(int row)> load_report;

    bool suppresses_repeats = false;  // in the detail band: a value equal to the one above is left out
    bool only_on_paper = false;       // not exported: a page number means nothing on a sheet
};

// In the order of the page: "header", "header.1" ... for groups, "detail", ... "trailer.1",
// "summary" after the last row, and "footer" at the foot of every page. A crosstab has the levels
// "header[1]", "header[2]" ... for its header. An object in "foreground" counts as one of the header.
struct Band {
    QString name;
    int height = 0;
    Property<Color> color = transparent;
    bool new_page = false;  // of a group header: every group of its level begins a page
};

// The margins are in the layout's units.
struct PageSetup {
    bool landscape = false;
    int left = 45, top = 45, right = 45, bottom = 45;
    int paper = 9;   // as spreadsheets number the sizes: A4
    int zoom = 100;  // per cent
    // A spreadsheet's columns are as wide as its fonts make them. This has it shrink them to the page.
    bool fit_width = false;
};

struct Layout {
    enum class Kind { FreeForm, Grid, Crosstab };

    Kind kind = Kind::FreeForm;
    Units units = Units::Pixels;
    std::vector<Band> bands;
    std::vector<ReportObject> objects;
    PageSetup page;
    int rows_per_detail = 1;  // how many rows of the list one detail band shows
};

}  // namespace ledgerbox
