/*
 * Gives a test an open workbook in a temporary folder and two ways to check the result. One closes
 * the workbook and parses the file with a reader. The other closes it and returns the raw stream,
 * which is then cut into records. Cells and settings therefore go in before either is called.
 */
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "support/qt_printers.h"
#include "support/xls/read_back.h"
#include "xls/writer/n_xls_workbook.h"

namespace ledgerbox::xls::test {

using testing::ElementsAre;
using testing::IsEmpty;

struct RawRecord {
    int id;
    qsizetype offset;  // of its header, in the stream
    QByteArray data;

    int u16(int at) const { return qFromLittleEndian<quint16>(data.sliced(at, 2).constData()); }
    qint64 u32(int at) const { return qFromLittleEndian<quint32>(data.sliced(at, 4).constData()); }
};

inline std::vector<RawRecord> records_of(const QByteArray& stream, std::optional<RecordId> only = {}) {
    std::vector<RawRecord> records;
    for (qsizetype offset = 0; offset < stream.size();) {
        // Only the data is set, so that u16 can read the id at byte 0 and the length at byte 2.
        const RawRecord header{.data = stream.sliced(offset, 4)};
        if (!only || header.u16(0) == int(*only))
            records.push_back({header.u16(0), offset, stream.sliced(offset + 4, header.u16(2))});
        offset += 4 + header.u16(2);
    }
    return records;
}

// An open workbook in a folder of its own, and the messages that it has shown, each as "title: text".
class WorkbookFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(workbook.of_open(path), 1); }

    Reporter::Show recorder() {
        return [this](const QString& title, const QString& text) { messages += title + ": " + text; };
    }

    static n_xls_cell& put(n_xls_worksheet& sheet, int row, int col, const QString& value,
                           TypeLetter type = TypeLetter::S) {
        // The position must be on the sheet, because of_get_cell returns null for one outside it.
        n_xls_cell& cell = *sheet.of_get_cell(row, col);
        cell.value_text = value;
        cell.type_letter = type;
        return cell;
    }

    ReadBook close_and_read(ReadBook (*reader)(const QString&) = read_with_xlrd) {
        EXPECT_EQ(workbook.of_close(), 1);
        return reader(path);
    }

    QByteArray close_and_read_stream() {
        EXPECT_EQ(workbook.of_close(), 1);
        return read_stream(path);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("报表.xls");
    QStringList messages;
    // Declared last and so destroyed first, while the messages that its recorder appends to and
    // the folder still exist.
    n_xls_workbook workbook{recorder()};
};

}  // namespace ledgerbox::xls::test
