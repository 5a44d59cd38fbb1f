/*
 * Reads .xls files back through outside programs, so that tests can compare plain values. A Python
 * script describes the workbook as JSON, and the functions here turn that into sheets, cells and
 * formats. The LibreOffice route first has LibreOffice rewrite the file, then reads the result in
 * the same way. Each outside program goes through run, which throws if it fails.
 */
#include "support/xls/read_back.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <stdexcept>

namespace ledgerbox::xls::test {
namespace {

// Debian's Python modules are there for Debian's Python only.
const QString python = "/usr/bin/python3";

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Allows four minutes. A program that does not start, runs out of time, crashes or returns a
    // code other than 0 ends in the exception, which carries its error output.
    if (process.waitForFinished(240'000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return process.readAllStandardOutput();
    throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
}

template <typename Value>
std::array<Value, 4> four(const QJsonValue& json) {
    std::array<Value, 4> values;
    // An entry missing from the JSON array becomes the default of the type, such as 0 or an empty
    // text.
    for (int i = 0; i < 4; ++i) values[i] = json[i].toVariant().value<Value>();
    return values;
}

std::vector<int> numbers(const QJsonValue& json) {
    std::vector<int> values;
    for (const QJsonValue& value : json.toArray()) values.push_back(value.toInt());
    return values;
}

ReadFormat read_format(const QJsonValue& json) {
    // A key that is missing or of another type gives an empty text, 0 or false, not an error.
    return {.number_format = json["number_format"].toString(),
            .font_name = json["font_name"].toString(),
            .font_size = json["font_size"].toDouble(),
            .weight = json["weight"].toInt(),
            .italic = json["italic"].toBool(),
            .struck_out = json["struck_out"].toBool(),
            .underline = json["underline"].toInt(),
            .script = json["script"].toInt(),
            .font_color = json["font_color"].toString(),
            .pattern = json["pattern"].toInt(),
            .fill = json["fill"].toString(),
            .borders = four<int>(json["borders"]),
            .border_colors = four<QString>(json["border_colors"]),
            .h_align = json["h_align"].toInt(),
            .v_align = json["v_align"].toInt(),
            .wrap = json["wrap"].toBool(),
            .rotation = json["rotation"].toInt(),
            .locked = json["locked"].toBool(),
            .hidden = json["hidden"].toBool()};
}

using Formats = std::vector<ReadFormat>;

// xlrd tells a cell that is not there (0) from one that has a format but no value (6). Its types 4
// and 5, truth values and errors, are refused.
Kind kind_of(int xlrd_type) {
    switch (xlrd_type) {
        case 0: return Kind::absent;
        case 1: return Kind::text;
        case 2: return Kind::number;
        case 3: return Kind::date;
        case 6: return Kind::blank;
    }
    throw std::runtime_error("A cell holds an error or a truth value");
}

// A row is a flat list: each cell's type, value and format.
std::vector<std::vector<ReadCell>> read_cells(const QJsonValue& json, const Formats& formats) {
    std::vector<std::vector<ReadCell>> rows;
    for (const QJsonValue& row_json : json.toArray()) {
        const QJsonArray flat = row_json.toArray();
        std::vector<ReadCell>& row = rows.emplace_back();
        // Six entries make two cells, starting at 0 and 3. Absent cells are kept as well, so that
        // a cell's position in the row remains its column.
        for (qsizetype i = 0; i < flat.size(); i += 3) {
            const Kind kind = kind_of(flat[i].toInt());
            // The value is read both ways: a JSON text gives 0 as its number, and a JSON number
            // gives an empty text. An absent cell has no format to look up; for the others, an
            // index outside the table throws.
            row.push_back({kind, flat[i + 1].toString(), flat[i + 1].toDouble(),
                           kind == Kind::absent ? ReadFormat() : formats.at(flat[i + 2].toInt())});
        }
    }
    return rows;
}

std::map<int, ReadLine> read_lines(const QJsonValue& json, const Formats& formats) {
    // Keyed by the number in the first entry, so lines that the description leaves out are simply
    // not in the map.
    std::map<int, ReadLine> lines;
    for (const QJsonValue line : json.toArray())
        lines[line[0].toInt()] = {line[1].toDouble(), line[2].toBool(), formats.at(line[3].toInt())};
    return lines;
}

ReadSheet read_sheet(const QJsonValue& json, const Formats& formats) {
    return {.name = json["name"].toString(),
            .cells = read_cells(json["cells"], formats),
            .merges = json["merges"].toVariant().toStringList(),
            .rows = read_lines(json["rows"], formats),
            .columns = read_lines(json["columns"], formats),
            .frozen_rows = json["frozen_rows"].toInt(),
            .frozen_columns = json["frozen_columns"].toInt(),
            .selected = json["selected"].toBool(),
            .gridlines = json["gridlines"].toBool(),
            .zoom = json["zoom"].toInt(),
            .row_breaks = numbers(json["row_breaks"]),
            .column_breaks = numbers(json["column_breaks"]),
            .print_area = json["print_area"].toString(),
            .print_titles = json["print_titles"].toString(),
            .paper = json["paper"].toInt(),
            .scale = json["scale"].toInt(),
            .portrait = json["portrait"].toBool(),
            .fit_to_pages = json["fit_to_pages"].toBool(),
            .margins = four<double>(json["margins"]),
            .header = json["header"].toString(),
            .footer = json["footer"].toString(),
            .is_protected = json["protected"].toBool(),
            .password_hash = json["password_hash"].toInt()};
}

}  // namespace

// Rows and columns count from 1. A place beyond the last row or the end of its row gives the
// shared default cell, which is static so that the reference stays valid; 0 throws.
const ReadCell& ReadSheet::cell(int row, int col) const {
    static const ReadCell absent;
    return row <= row_count() && col <= std::ssize(cells.at(row - 1)) ? cells[row - 1].at(col - 1) : absent;
}

QStringList ReadSheet::values(int row) const {
    QStringList texts;
    for (const ReadCell& cell : cells.at(row - 1)) {
        const bool is_number = cell.kind == Kind::number || cell.kind == Kind::date;
        // The shortest form that reads back as the same number, without an exponent: 2.50 gives
        // "2.5". Dates come out as their numbers too.
        texts += is_number ? QString::number(cell.number, 'f', QLocale::FloatingPointShortest) : cell.text;
    }
    return texts;
}

ReadBook read_with_xlrd(const QString& path) {
    const QJsonDocument json = QJsonDocument::fromJson(run(python, {DESCRIBE_XLS_SCRIPT, path}));
    Formats formats;
    // The formats are read first and in order, because cells, rows and columns refer to them by
    // their position in this list.
    for (const QJsonValue& format : json["formats"].toArray()) formats.push_back(read_format(format));
    ReadBook book;
    for (const QJsonValue& sheet : json["sheets"].toArray()) book.push_back(read_sheet(sheet, formats));
    return book;
}

QByteArray read_stream(const QString& path, const QString& stream_name) {
    // With a third argument the script's output is not parsed but returned as raw bytes.
    return run(python, {DESCRIBE_XLS_SCRIPT, path, stream_name});
}

ReadBook read_with_libreoffice(const QString& path) {
    // The folder lasts until the converted copy has been read, and the returned book holds values
    // of its own.
    const QTemporaryDir folder;
    return read_with_xlrd(convert_with_libreoffice(path, "xls", folder.path()));
}

QString convert_with_libreoffice(const QString& path, const QString& extension, const QString& folder) {
    // With a profile of its own it does not hand the job to another instance, so tests can run side by side.
    // The filter is named because LibreOffice would import a file that it does not recognise as plain text.
    const QTemporaryDir profile;
    run("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                    "--infilter=MS Excel 97", "--convert-to", extension, "--outdir", folder, path});
    // Only the last extension is replaced: "a.b.xls" converted to "pdf" is looked for as
    // "a.b.pdf".
    const QString converted = QDir(folder).filePath(QFileInfo(path).completeBaseName() + '.' + extension);
    // A normal exit does not prove that a file was written, so its presence is what decides.
    if (!QFileInfo::exists(converted))
        throw std::runtime_error("LibreOffice could not open " + path.toStdString());
    return converted;
}

}  // namespace ledgerbox::xls::test
