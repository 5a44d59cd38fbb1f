/*
 * Checks that a bitmap is embedded at the right place and size, and that unsuitable files are
 * refused with a fitting message. A small valid BMP file is built in memory, and single header
 * fields are overwritten to get the variants. LibreOffice converts the finished workbook to a flat
 * OpenDocument file, from which the picture's position and height are read.
 */
#include <QXmlStreamReader>

#include "xls/writer/workbook_fixture.h"

namespace ledgerbox::xls::test {
namespace {

// Overwrites four bytes in its own copy, so the caller's file stays intact. The four bytes must
// lie within the file.
QByteArray with(QByteArray file, int offset, qint32 value) {
    qToLittleEndian(value, file.data() + offset);
    return file;
}

// A red BMP file of 96 by 48 pixels, too long for one record.
QByteArray red_bitmap() {
    // A header of 54 bytes, then pixels as blue, green, red. A row takes 96 * 3 = 288 bytes, a
    // multiple of 4, so BMP's row padding isn't needed.
    QByteArray file = QByteArray("BM").leftJustified(54, '\0') + QByteArray("\0\0\xFF", 3).repeated(96 * 48);
    // Size, start of the pixels, length of the info header, width and height. The last value
    // covers two 16-bit fields: 1 plane in the low half and 0x18 = 24 bits per pixel in the high
    // half.
    for (const auto& [offset, value] :
         {std::pair<int, int>(2, file.size()), {10, 54}, {14, 40}, {18, 96}, {22, 48}, {26, 0x180001}})
        file = with(file, offset, value);
    return file;
}

// The attributes of the first frame in an OpenDocument file, if it holds an image.
QXmlStreamAttributes image_frame(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamAttributes frame;
    for (QXmlStreamReader xml(&file); !xml.atEnd(); xml.readNext()) {
        // Remembers the latest frame, so one without image data is replaced by the next.
        if (xml.isStartElement() && xml.name() == u"frame") frame = xml.attributes();
        if (xml.name() == u"binary-data") return frame;
    }
    return {};
}

// LibreOffice gives lengths in the unit of the locale.
double pixels(QStringView length) {
    // The two letters of the unit are cut off, and units other than cm and mm count as inches:
    // "1.27cm" is 1.27 / 2.54 * 96 = 48 pixels.
    const double per_inch = length.endsWith(u"cm") ? 2.54 : length.endsWith(u"mm") ? 25.4 : 1;
    return length.left(length.size() - 2).toDouble() / per_inch * 96;
}

class Pictures : public WorkbookFixture {
protected:
    int insert(const QByteArray& bytes) {
        QFile file(bitmap_path);
        // The file is still open when the sheet reads it, so without the flush some bytes could be
        // missing. Opening it for writing empties it, which lets a test call this repeatedly.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
        return sheet.of_insert_bitmap(1, 1, bitmap_path, 10, 5);
    }

    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    QString bitmap_path = folder.filePath("logo.bmp");
};

TEST_F(Pictures, AreShownWhereTheyWerePutWhateverSizeTheirFileClaims) {
    ASSERT_EQ(insert(with(red_bitmap(), 2, 999) + "trailing bytes"), 1);
    sheet.of_set_row(1, 30);  // 40 of the picture's 5 + 48 pixels
    put(sheet, 9, 1, "图后");

    EXPECT_EQ(close_and_read().at(0).cell(9, 1).text, "图后");
    // A 12-byte header and the pixels, 13836 bytes in total. The length follows from width and
    // height, not from the false size of 999 or the trailing bytes.
    EXPECT_EQ(records_of(read_stream(path), RecordId::imdata).at(0).u32(4), 12 + 3 * 96 * 48);
    // The picture starts 5 pixels into the second row, below a first row of 17 pixels.
    const QXmlStreamAttributes frame = image_frame(convert_with_libreoffice(path, "fods", folder.path()));
    // Only up and down: how wide a column is depends on the fonts that are installed.
    EXPECT_NEAR(pixels(frame.value("svg:y")), 17 + 5, 1);
    EXPECT_NEAR(pixels(frame.value("svg:height")), 48, 1);
}

TEST_F(Pictures, ThatAreNotPlainTrueColourBitmapsAreRefused) {
    const QByteArray good = red_bitmap();
    // Some cases break two rules and so fix the order of the checks: 0x200002 has 32 bits and 2
    // planes but reports the bits, and a width of 65536 is reported before the lack of pixels for
    // it. Negative sizes get the same message as those too large.
    const std::pair<QByteArray, QString> cases[] = {
        {"", " doesn't contain enough data"},
        {good.first(54), " doesn't contain enough data"},
        {good.chopped(1), " doesn't contain enough data"},
        {with(good, 10, -1), " doesn't contain enough data"},
        {"BA" + good.sliced(2), " doesn't appear to to be a valid bitmap image"},
        {with(good, 18, 65536), ": largest image width supported is 65535"},
        {with(good, 18, -96), ": largest image width supported is 65535"},
        {with(good, 22, -48), ": largest image height supported is 65535"},
        {with(good, 26, 0x200002), " isn't a 24bit true color bitmap"},
        {with(good, 26, 0x180002), ": only 1 plane supported in bitmap image"},
        {with(good, 30, 1), ": compression not supported in bitmap image"}};
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(insert(bytes), -1);
        // Empties the messages as well, so that the next case sees just its own.
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre("Error: " + bitmap_path + message));
    }
    EXPECT_EQ(sheet.of_insert_bitmap(0, 0, "missing.bmp"), -1);
    EXPECT_THAT(messages, ElementsAre("Error: Couldn't open missing.bmp"));
    EXPECT_TRUE(records_of(close_and_read_stream(), RecordId::imdata).empty());
}

}  // namespace
}  // namespace ledgerbox::xls::test
