#pragma once

#include <gmock/gmock.h>

#include "support/xls/read_back.h"
#include "xls/export/report_sheet.h"

// Reports written out in a few lines, and their sheets as xlrd reads them.
namespace ledgerbox::xls::test {

using Object = ReportObject;
using Rows = std::vector<std::vector<Value>>;
using Texts = std::vector<std::string>;

Object text(const QString& band, const QString& words, Box box, const QString& name = {});
Object field(const QString& band, const QString& column, Box box);
Object computed(const QString& band, const QString& expression, Box box);
Object line(const QString& band, int x1, int y1, int x2, int y2);

template <class Member, class Given>
Object with(Object object, Member Object::*member, Given&& value) {
    object.*member = std::forward<Given>(value);
    return object;
}

void fill(DataStore& list, const Rows& rows);
std::shared_ptr<DataStore> report(std::vector<Column> columns, const Rows& rows, Layout layout,
                                  std::vector<QStringList> groups = {});

// A blank is taken to be 5 pixels wide.
ReadSheet exported(const DataStore& list, const ExportOptions& options = {});
ReadBook exported(const std::vector<const DataStore*>& lists, const ExportOptions& options);

// Each row as "a|b|c", without the empty cells at its end.
Texts rows_of(const ReadSheet& sheet);
Texts merges_of(const ReadSheet& sheet);
// The styles of a cell's left, right, top and bottom borders: "1101".
std::string borders(const ReadSheet& sheet, int row, int col);

}  // namespace ledgerbox::xls::test
