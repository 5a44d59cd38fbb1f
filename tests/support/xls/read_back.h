#pragma once

#include <QStringList>
#include <array>
#include <map>
#include <vector>

// Reads an .xls file back through readers that share no code with our writer. Rows and columns count from 1.
// A reader that fails or complains throws std::runtime_error, which fails the test.
namespace ledgerbox::xls::test {

// Colours are "#RRGGBB", or empty for automatic and for none. Codes are those of n_xls_format.
struct ReadFormat {
    QString number_format;
    QString font_name;
    double font_size = 0;
    int weight = 0;
    bool italic = false;
    bool struck_out = false;
    int underline = 0;
    int script = 0;
    QString font_color;
    int pattern = 0;
    QString fill;
    std::array<int, 4> borders{};  // left, right, top, bottom
    std::array<QString, 4> border_colors;
    int h_align = 0;
    int v_align = 0;
    bool wrap = false;
    int rotation = 0;
    bool locked = false;
    bool hidden = false;
};

// A `date` is a number with a date or time format. A `blank` cell has a format; an `absent` one is not
// written.
enum class Kind { absent, text, number, date, blank };

struct ReadCell {
    Kind kind = Kind::absent;
    QString text;
    double number = 0;
    ReadFormat format;
};

// A row or a column. Its size is in points, or in characters with the 0.72 of padding.
struct ReadLine {
    double size = 0;
    bool hidden = false;
    ReadFormat format;
};

struct ReadSheet {
    QString name;
    std::vector<std::vector<ReadCell>> cells;
    QStringList merges;  // "A1:C2"
    std::map<int, ReadLine> rows, columns;
    int frozen_rows = 0, frozen_columns = 0;
    bool selected = false;
    bool gridlines = false;
    int zoom = 0;
    std::vector<int> row_breaks, column_breaks;  // the last row or column of each page
    QString print_area;                          // "A1:C9"
    QString print_titles;                        // "1:2", "A:A" or "A:A,1:2"
    int paper = 0, scale = 0;
    bool portrait = false, fit_to_pages = false;
    std::array<double, 4> margins{};  // left, right, top, bottom
    QString header, footer;
    bool is_protected = false;
    int password_hash = 0;

    int row_count() const { return int(cells.size()); }
    const ReadCell& cell(int row, int col) const;
    // A row's values as texts: numbers in their shortest form, blank and absent cells empty.
    QStringList values(int row) const;
};

using ReadBook = std::vector<ReadSheet>;

ReadBook read_with_xlrd(const QString& path);

// The bytes of a stream in a compound file, as olefile reads them at its strictest.
QByteArray read_stream(const QString& path, const QString& stream_name = "Workbook");

// The workbook as LibreOffice understands it: opened there, saved again, and that copy read. It takes some
// seconds. LibreOffice rounds widths, spells number formats its own way, lists every row and column, and
// replaces the names of fonts that are not installed.
ReadBook read_with_libreoffice(const QString& path);

// Has LibreOffice save the file in `folder` as "pdf", "csv", "fods" or the like, and returns the new path.
QString convert_with_libreoffice(const QString& path, const QString& extension, const QString& folder);

}  // namespace ledgerbox::xls::test
