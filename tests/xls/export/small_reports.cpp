/*
 * Builds small reports in memory, exports them and turns what is read back into plain strings that
 * tests can compare. Object builders place texts, columns, expressions and lines in a band, and a
 * data store combines them with rows. The export writes to a temporary file, closes it and reads
 * it with xlrd.
 */
#include "xls/export/small_reports.h"

#include <QTemporaryDir>

namespace ledgerbox::xls::test {
namespace {

Object placed(Object::Kind kind, const QString& name, const QString& band, Box box) {
    return {kind, name, band, box.x, box.y, box.width, box.height};
}

}  // namespace

Object text(const QString& band, const QString& words, Box box, const QString& name) {
    return with(placed(Object::Kind::Text, name, band, box), &Object::text, words);
}

Object field(const QString& band, const QString& column, Box box) {
    return placed(Object::Kind::Column, column, band, box);
}

Object computed(const QString& band, const QString& expression, Box box) {
    return with(placed(Object::Kind::Compute, {}, band, box), &Object::expression, expression);
}

// The end point becomes a size, so a line drawn leftwards or upwards has a negative width or
// height: x from 300 to 100 gives -200.
Object line(const QString& band, int x1, int y1, int x2, int y2) {
    return placed(Object::Kind::Line, {}, band, {x1, y1, x2 - x1, y2 - y1});
}

void fill(DataStore& list, const Rows& rows) {
    list.fill([&](const DataStore::AddRow& add) { std::ranges::for_each(rows, add); });
}

std::shared_ptr<DataStore> report(std::vector<Column> columns, const Rows& rows, Layout layout,
                                  std::vector<QStringList> groups) {
    // The callback holds its own copy of the layout, because it can run after this function has
    // returned.
    auto list = std::make_shared<DataStore>(ListDefinition{
        .columns = std::move(columns), .groups = std::move(groups), .layout = [layout](const DataStore&) {
            return layout;
        }});
    fill(*list, rows);
    return list;
}

ReadBook exported(const std::vector<const DataStore*>& lists, const ExportOptions& options) {
    // The folder is deleted with its contents when this goes out of scope, which is after the
    // return value has been read.
    const QTemporaryDir folder;
    const QString path = folder.filePath("report.xls");
    // A message from the workbook fails the test, even if the export otherwise succeeds.
    n_xls_workbook workbook([](const QString&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    EXPECT_EQ(workbook.of_open(path), 1);
    for (const DataStore* list : lists)
        add_report_sheet(workbook, *list, options, [](const QString&, int) { return 5; });
    EXPECT_EQ(workbook.of_close(), 1);
    return read_with_xlrd(path);
}

ReadSheet exported(const DataStore& list, const ExportOptions& options) {
    return exported({&list}, options).at(0);
}

Texts rows_of(const ReadSheet& sheet) {
    Texts rows;
    for (int row = 1; row <= sheet.row_count(); ++row) {
        // Empty cells between values stay, so that positions still count: a, empty, c, empty
        // becomes "a||c".
        QStringList values = sheet.values(row);
        while (!values.isEmpty() && values.last().isEmpty()) values.removeLast();
        rows.push_back(values.join(u'|').toStdString());
    }
    return rows;
}

Texts merges_of(const ReadSheet& sheet) {
    Texts merges;
    for (const QString& range : sheet.merges) merges.push_back(range.toStdString());
    // Sorted as text, so the order of writing doesn't matter, and "A10:B10" comes before "A2:B2".
    std::ranges::sort(merges);
    return merges;
}

std::string borders(const ReadSheet& sheet, int row, int col) {
    std::string styles;
    for (const int style : sheet.cell(row, col).format.borders) styles += std::to_string(style);
    return styles;
}

}  // namespace ledgerbox::xls::test
