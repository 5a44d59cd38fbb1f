/*
 * Tests the workbook as a whole: opening and closing its file, naming its sheets, and the records
 * and shared texts in its stream. Most tests fill the fixture's workbook, close it, and compare
 * either the values that a reader finds or the bytes of single records. Tests of refusals also
 * compare the messages collected by the recorder. The failure tests make extra workbooks, since
 * one workbook writes one file once.
 */
#include <sys/resource.h>

#include <QDir>
#include <csignal>

#include "xls/writer/workbook_fixture.h"

namespace ledgerbox::xls::test {
namespace {

using Workbook = WorkbookFixture;

// While it lives, no file of this process can grow beyond a size.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the workbook can report.
    explicit FullDisk(rlim_t room) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard limit stays as it was, since an unprivileged
        // process could not raise it again in the destructor.
        const rlimit limit{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_;
};

TEST_F(Workbook, LeavesTheOldFileAloneUnlessTheNewOneIsWhole) {
    put(*workbook.of_add_worksheet(), 1, 1, "旧");
    ASSERT_EQ(workbook.of_close(), 1);

    // The disk fills up in the header, in the tables behind a short stream, and within a long stream.
    for (const auto& [rows, room] : {std::pair(1, 100), std::pair(1, 3000), std::pair(20000, 100'000)}) {
        n_xls_workbook failing(recorder());
        ASSERT_EQ(failing.of_open(path), 1);
        n_xls_worksheet& sheet = *failing.of_add_worksheet();
        for (int row = 1; row <= rows; ++row) put(sheet, row, 1, "新");
        // The temporary FullDisk lives until the end of the full expression, so the limit holds
        // during of_close and is gone before the next line.
        EXPECT_EQ((FullDisk(room), failing.of_close()), -1) << room;
        // There is room again by now, yet a second close must still report the failure.
        EXPECT_EQ(failing.of_close(), -1) << room;
    }
    EXPECT_EQ(n_xls_workbook().of_open(path), 1) << "opened and abandoned";

    EXPECT_EQ(read_with_xlrd(path).at(0).cell(1, 1).text, "旧");
    // Hidden files are listed too, so a temporary file left behind by a failed or abandoned
    // workbook would show up here.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("报表.xls"));
}

TEST_F(Workbook, WritesOneFileOnce) {
    EXPECT_EQ(workbook.of_open(path), -1);
    EXPECT_EQ(workbook.of_close(), 1);
    // With the file removed, a second close that wrote again would bring it back. It returns 1 and
    // writes nothing.
    EXPECT_TRUE(QFile::remove(path));
    EXPECT_EQ(workbook.of_close(), 1);
    EXPECT_EQ(workbook.of_open(path), -1);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(messages, QStringList(2, "提示: 当前文件还没有被保存!"));
}

TEST_F(Workbook, RefusesAPathThatItCannotWrite) {
    n_xls_workbook other(recorder());
    // An empty path, a file in a folder that does not exist, and a folder itself. The first has a
    // message of its own, the other two share one.
    for (const QString& bad : {QString(), folder.filePath("no/such.xls"), folder.path()})
        EXPECT_EQ(other.of_open(bad), -1);
    const QString cannot_open = "提示: 可能其它程序正在打开该文件!\r\n打开文件失败!";
    EXPECT_THAT(messages, ElementsAre("提示: 必须指定文件名称!", cannot_open, cannot_open));
    // Closing a workbook that never got a file counts as success.
    EXPECT_EQ(other.of_close(), 1);
}

TEST_F(Workbook, RefusesSheetNamesThatReadersWould) {
    // These names are accepted, among them one of exactly 31 characters. The blank one is replaced
    // by "Sheet" and the sheet's position, here Sheet4. By the same rule the empty name below
    // would become Sheet5, which clashes with "sheet5" because case does not count.
    for (const QString& name : {QString("Data"), QString(31, u'账'), QString("sheet5"), QString("  ")})
        ASSERT_NE(workbook.of_add_worksheet(name), nullptr);
    const std::pair<QString, QString> cases[] = {
        {QString(32, u'账'), "Length of Worksheet name must be less then 31 symbols"},
        {"a[1", "Invalid worksheet name"},
        {"a]", "Invalid worksheet name"},
        {"3/4月", "Invalid worksheet name"},
        {"'3月", "Invalid worksheet name"},
        {"3月'", "Invalid worksheet name"},
        {"DATA", "Duplicate worksheet name"},
        {"", "Duplicate worksheet name"}};
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(workbook.of_add_worksheet(name), nullptr);
        // Taking the messages out leaves the list empty, so each case sees only its own.
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre("Error: " + message));
    }
    EXPECT_EQ(close_and_read().back().name, "Sheet4");
}

TEST_F(Workbook, WritesItsRecordsInAFixedOrder) {
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    // The calls from here on bring in records that a plain sheet need not have, such as 1b and 1a
    // for page breaks and e5 for merges, so that their places are checked too.
    put(sheet, 1, 1, "a").cell_format = n_xls_format{.num_format = "0.0"};
    sheet.of_merge_cells(1, 1, 1, 2);
    sheet.of_freeze_panes(1, 0);
    sheet.of_set_zoom(75);
    sheet.of_set_row(0, 20);
    sheet.of_protect("");
    sheet.of_add_vbreak(4);
    sheet.of_add_hbreak(9);
    sheet.of_set_column_width(0, 9);
    sheet.of_repeat_rows(0, 0);

    QStringList ids;
    // The ids are joined in hex, so a missing, extra or moved record changes the string. Each 809
    // opens a part and each lone "a" ends one: first the workbook's own records, then the sheet's.
    for (const RawRecord& record : records_of(close_and_read_stream())) ids += QString::number(record.id, 16);
    EXPECT_EQ(ids.join(' ').toStdString(),
              ("809 42 3d 22 " + QString("31 ").repeated(7) + "41e " + QString("e0 ").repeated(18) +
               "293 92 fc ff 85 1ae 17 18 a "
               "809 55 7d 2a 2b 82 81 1b 1a a1 12 13 200 208 29 28 27 26 84 83 15 14 23e a0 fd e5 41 1d a")
                  .toStdString());
}

// Our test readers pass over most of these fields, but a strict one does not.
TEST_F(Workbook, WritesTheFixedFieldsOfItsRecords) {
    // The repeated rows end up in the name record below. After its 3b come five words: 0, first
    // row 0, last row 2, first column 0 and last column 255.
    workbook.of_add_worksheet()->of_repeat_rows(0, 2);
    const QByteArray stream = close_and_read_stream();
    const std::pair<RecordId, const char*> cases[] = {
        {RecordId::bof, "0006 0500 af18 cd07 41400000 06010000"},
        {RecordId::window1, "0000 0000 bc25 7215 3800 0000 0000 0100 5802"},
        {RecordId::font, "c800 0000 ff7f 9001 0000 00 00 01 00 02 01 8b5b534f"},
        {RecordId::xf, "0600 0000 f5ff 20 00 00 08 00000000 00000000 c020"},
        {RecordId::style, "0080 00 ff"},
        {RecordId::supbook, "0100 0104"},
        {RecordId::name, "2000 00 01 0b00 0000 0100 00000000 00 07 3b 0000 0000 0200 0000 ff00"},
        {RecordId::setup, "0900 6400 0100 0100 0100 0200 5802 5802 000000000000e03f 000000000000e03f 0100"},
        {RecordId::dimensions, "00000000 00000000 0000 0001 0000"},
        {RecordId::header, "0000 01"},
        {RecordId::window2, "b606 0000 0000 4000 0000 0000 0000 00000000"}};
    // Only the first record of each kind is compared. fromHex skips the blanks, which merely set
    // the fields apart.
    for (const auto& [id, data] : cases)
        EXPECT_EQ(records_of(stream, id).at(0).data.toHex(), QByteArray::fromHex(data).toHex()) << data;
}

TEST_F(Workbook, OpensOnTheActiveSheet) {
    workbook.of_add_worksheet();
    workbook.of_add_worksheet()->of_set_first_sheet();
    workbook.of_add_worksheet()->of_activate();
    workbook.of_add_worksheet()->of_select();
    const RawRecord window = records_of(close_and_read_stream(), RecordId::window1).at(0);
    // Counted from 0, the active sheet is 2 and the first visible tab is 1. Two sheets are
    // selected: the active one and the fourth.
    EXPECT_EQ(std::tuple(window.u16(10), window.u16(12), window.u16(14)), std::tuple(2, 1, 2));
}

TEST_F(Workbook, ContinuesTextsWithoutSplittingACharacter) {
    // Texts of many lengths, most of them of two-unit characters, meet a record's end in every way.
    QStringList texts;
    // Each "𠮷" takes two UTF-16 units. For i = 4 the text is two of them and "148", 7 units in
    // all.
    for (int i = 0; i < 12000; ++i) texts += QString("𠮷").repeated(1 + i % 3) + QString::number(i * 37);
    // The leading "a" shifts every pair by one unit, so the two long texts meet a record's end at
    // different halves of a pair.
    texts += {QString("𠮷").repeated(10000), "a" + QString("𠮷").repeated(10000), QString(32767, u'账')};
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    for (int i = 0; i < texts.size(); ++i) put(sheet, i + 1, 1, texts[i]);
    // Longer texts are cut to 32767 units. For the pairs in the next line that limit falls inside
    // a character, so 16383 of them remain, which is 32766 units.
    put(sheet, 1, 2, QString(70000, u'账'));
    put(sheet, 2, 2, QString("𠮷").repeated(20000));

    const ReadSheet found = close_and_read().at(0);
    for (int i = 0; i < texts.size(); ++i) ASSERT_TRUE(found.cell(i + 1, 1).text == texts[i]) << i;
    EXPECT_TRUE(found.cell(1, 2).text == QString(32767, u'账'));
    EXPECT_TRUE(found.cell(2, 2).text == QString("𠮷").repeated(16383));
}

TEST_F(Workbook, IndexesManyTextsInOneRecord) {
    constexpr int count = 50000;
    const auto text = [](int index) { return QString::number(index) + "号"; };
    // The second round repeats the first one's texts and must get the same indexes. The table then
    // counts 100000 uses of 50000 texts.
    for (int i = 0; i < 2 * count; ++i) ASSERT_EQ(workbook.of_sst_index(text(i % count)), quint32(i % count));

    const QByteArray stream = close_and_read_stream();
    const RawRecord table = records_of(stream, RecordId::sst).at(0);
    EXPECT_EQ(std::tuple(table.u32(0), table.u32(4)), std::tuple(2 * count, count));
    const RawRecord index = records_of(stream, RecordId::extsst).at(0);
    // Rounded up, so that a last, partly filled bucket counts: a bucket size of 300 would give
    // 50299 / 300 = 167 buckets.
    const int bucket_size = index.u16(0), buckets = (count + bucket_size - 1) / bucket_size;
    ASSERT_EQ(index.data.size(), 2 + 8 * buckets);
    for (int i = 0; i < buckets; ++i) {
        // A bucket's 8 bytes start with the position of its first text in the stream, followed by
        // that text's distance from the header of its record.
        const qint64 position = index.u32(2 + 8 * i);
        const QString first = text(i * bucket_size);
        // The expected start of the text is its length and first character as Record encodes them,
        // without the 4-byte record header.
        const QByteArray start = Record(RecordId::sst)
                                     .u16(first.size())
                                     .characters(first.first(1))
                                     .bytes()
                                     .sliced(4)
                                     .toByteArray();
        EXPECT_EQ(stream.sliced(position, start.size()), start) << i;
        // Going back by the distance must land on a record header, either fc of the table itself
        // or 3c of a record that continues it.
        EXPECT_THAT(stream.sliced(position - index.u16(6 + 8 * i), 2).toHex(), testing::AnyOf("fc00", "3c00"))
            << i;
    }
}

TEST(DigitTests, IgnoreBlanksAround) {
    // The two checks differ: "12" passes only the first and "-10" only the second.
    for (const auto& [text, digits, digits2] : {std::tuple(u" 120 ", true, true),
                                                {u"12", true, false},
                                                {u"0", true, false},
                                                {u"-10", false, true},
                                                {u"1.0", false, false},
                                                {u" ", false, false}}) {
        EXPECT_EQ(n_xls_workbook::of_is_digits(text), digits);
        EXPECT_EQ(n_xls_workbook::of_is_digits2(text), digits2);
    }
}

}  // namespace
}  // namespace ledgerbox::xls::test
