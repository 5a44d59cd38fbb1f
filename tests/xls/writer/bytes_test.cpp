/*
 * Checks the low-level parts of the writer one by one: packing and splitting records, converting
 * texts, and the containers and bit shifts. These tests lean on sizes and values at the edge of
 * what a field, a record or a table can hold.
 */
#include "xls/writer/bytes/bit_operations.h"
#include "xls/writer/bytes/hash_table.h"
#include "xls/writer/bytes/n_associated_ulong_srv.h"
#include "xls/writer/workbook_fixture.h"

namespace ledgerbox::xls::test {

TEST(Record, PacksFieldsLowByteFirstAndDropsHigherBits) {
    // The first four bytes are the record's id and the length of its data: 2 + 4 + 1 + 8 + 3 = 18,
    // or 0x12. 0x12345 keeps 0x2345 and 300 keeps 0x2c. The text has a leading 01 byte before its
    // UTF-16 unit 0x8336.
    EXPECT_EQ(Record(RecordId::row)
                  .u16(0x12345)
                  .u32(1)
                  .u8(300)
                  .f64(-2.5)
                  .characters(u"茶")
                  .bytes()
                  .toByteArray()
                  .toHex(),
              "08021200"
              "4523"
              "01000000"
              "2c"
              "00000000000004c0"
              "013683");
}

TEST(Record, IsContinuedWithoutLossOrEmptyPieces) {
    // The first piece holds up to 8220 bytes and later ones 8224. 70000 bytes leave 70000 - 8220 -
    // 7 * 8224 = 4212 for the last. The second case fills its pieces exactly and must not add an
    // empty third.
    const std::pair<int, std::vector<int>> cases[] = {
        {8221, {8220, 1}},
        {8220 + 8224, {8220, 8224}},
        {70000, {8220, 8224, 8224, 8224, 8224, 8224, 8224, 8224, 4212}}};
    for (const auto& [size, expected] : cases) {
        // The pattern is 7 bytes long, which divides neither 8220 nor 8224, so pieces in the wrong
        // order would show.
        const QByteArray data = QByteArray("0123456").repeated(10000).first(size);
        std::vector<int> sizes;
        QByteArray joined;
        for (const RawRecord& piece : records_of(of_add_continue(Record(RecordId::imdata).put(data)))) {
            EXPECT_EQ(piece.id, sizes.empty() ? 0x7F : 0x3C);
            sizes.push_back(piece.data.size());
            joined += piece.data;
        }
        EXPECT_EQ(sizes, expected);
        EXPECT_TRUE(joined == data);
    }
}

TEST(Subroutines, ReadHexAndNormaliseLineBreaks) {
    // Digits are taken in pairs, a lower-case one counts as 0, and an odd one at the end gets a
    // byte of its own: 0A, 1b, AB, C gives 0a, 10, ab, 0c.
    EXPECT_EQ(n_xls_subroutines::of_hex_to_blob(u"0A1bABC").toHex(), "0a10ab0c");
    // A pair \r\n is one break and a lone \r is another, so \r\r\n becomes two.
    EXPECT_EQ(n_xls_subroutines::of_normalise_line_breaks("a\r\nb\rc\nd\r\r\ne\r\r"), "a\nb\nc\nd\ne\n\n");
}

TEST(Unicode, ConvertsCodePagesAndTextsOfAnyLength) {
    const QByteArray utf16 = n_cst_unicode::of_to_unicode(u"a茶?한");
    // The replacement stands in for characters the code page lacks, here the Korean one, while a
    // real question mark stays. Half a UTF-16 unit at the end is dropped, and an unknown code page
    // gives an empty result.
    EXPECT_EQ(n_cst_unicode::of_from_unicode(utf16, 0, '_'), "a\xb2\xe8?_");
    EXPECT_EQ(n_cst_unicode::of_from_unicode(utf16, 1252), "a???");
    EXPECT_EQ(n_cst_unicode::of_from_unicode(utf16.first(5)), "a茶");
    EXPECT_EQ(n_cst_unicode::of_to_unicode("a\xb2\xe8", 936), utf16.first(4));
    EXPECT_EQ(n_cst_unicode::of_to_unicode("a", 12345), "");

    const QString long_text(70000, u'茶');
    EXPECT_TRUE(n_cst_unicode::of_from_unicode(n_cst_unicode::of_to_unicode(long_text)) == long_text);
}

TEST(HashTable, KeepsItsKeysThroughGrowthRemovalAndALimit) {
    // -1 means no limit. With a limit of 20 the table stops at 16 buckets, so 1000 keys share
    // them, over 60 to a bucket, and must still be found.
    for (const int limit : {-1, 20}) {
        n_cst_unicode_hash_long table;
        table.of_set_max_bucket_count(limit);
        for (int i = 0; i < 1000; ++i) table.of_set_long(QByteArray::number(i), i);
        for (int i = 0; i < 1000; i += 2) table.of_remove(QByteArray::number(i));
        table.of_remove("absent");
        // The empty key and the largest value are ordinary entries. Setting "1" again replaces its
        // value, which leaves 500 odd keys plus the empty one.
        table.of_set_long("", 0xFFFFFFFF);
        table.of_set_long("1", 40000);

        EXPECT_EQ(table.of_bucket_count(), limit < 0 ? 1024 : 16);
        EXPECT_EQ(table.of_grow(1025), limit < 0 ? 1 : -1);
        EXPECT_EQ(table.of_bucket_count(), limit < 0 ? 2048 : 16);
        EXPECT_EQ(table.of_get_keys().size(), 501u);
        EXPECT_EQ(table.of_get_long(""), 0xFFFFFFFF);
        EXPECT_EQ(table.of_get_long("1"), 40000u);
        EXPECT_EQ(table.of_get_long("2"), std::nullopt);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(table.of_exists(QByteArray::number(i)), i % 2 == 1) << i;
    }
}

TEST(UlongList, SearchesAndSortsUpToTheLargestValue) {
    n_associated_ulong_srv list;
    for (const quint32 value : {7u, 0xFFFFFFFFu, 3u, 7u}) list.of_add(value);
    // Positions start at 1 and 0 means not found. of_find gives the first 7, while of_search(4)
    // lands on the later one, at position 4.
    EXPECT_EQ(std::tuple(list.of_find(7), list.of_find(4), list.of_search(4), list.of_search(8)),
              std::tuple(1, 0, 4, 2));
    // Sorting also removes duplicates, so there is no fourth value afterwards.
    list.of_sort();
    EXPECT_EQ(std::tuple(list.of_get(1), list.of_get(2), list.of_get(3), list.of_get(4)),
              std::tuple(3u, 7u, 0xFFFFFFFFu, std::nullopt));
}

TEST(BitOperations, ShiftEverythingOutPastTheWidth) {
    EXPECT_EQ(uf_bitshl(7, 30), 0xC0000000);
    // C++ leaves shifts by a negative count or by the full width undefined, so the functions have
    // to give 0 for these themselves.
    for (const int count : {-1, 32, 100}) EXPECT_EQ(uf_bitshl(~0u, count) | uf_bitshr(~0u, count), 0u);
}

}  // namespace ledgerbox::xls::test
