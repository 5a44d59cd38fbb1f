#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "support/xls/read_back.h"
#include "xls/writer/n_xls_workbook.h"

namespace ledgerbox::xls::test {

using testing::ElementsAre;
using testing::IsEmpty;

// An open workbook in a folder of its own, and the messages that it has shown, each as "title: text".
class WorkbookFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(workbook.of_open(path), 1); }

    Reporter::Show recorder() {
        return [this](const QString& title, const QString& text) { messages += title + ": " + text; };
    }

    static n_xls_cell& put(n_xls_worksheet& sheet, int row, int col, const QString& value,
                           TypeLetter type = TypeLetter::S) {
        n_xls_cell& cell = *sheet.of_get_cell(row, col);
        cell.value_text = value;
        cell.type_letter = type;
        return cell;
    }

    ReadBook close_and_read(ReadBook (*reader)(const QString&) = read_with_xlrd) {
        EXPECT_EQ(workbook.of_close(), 1);
        return reader(path);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("报表.xls");
    QStringList messages;
    n_xls_workbook workbook{recorder()};
};

}  // namespace ledgerbox::xls::test
