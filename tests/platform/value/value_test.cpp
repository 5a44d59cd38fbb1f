/*
 * Compares literals with results for exact decimals, typed values and their conversion, format
 * strings, and text sorting and matching. No database or window is needed. Arithmetic and range
 * come first, then parsing, then how a value looks when shown.
 */
#include "platform/value/display_format.h"
#include "platform/value/failure.h"
#include "platform/value/text.h"
#include "support/printers.h"

namespace ledgerbox {
namespace {

TEST(Decimal, IsExactAndRoundsHalfAwayFromZeroOnce) {
    EXPECT_EQ(0.333_d * 3, 0.999_d);
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ(0.0001_d * 0.0001_d, 0.00000001_d);
    EXPECT_EQ((16.875_d).rounded(2), 16.88_d);
    EXPECT_EQ((-16.875_d).rounded(2), -16.88_d);
    EXPECT_EQ(Decimal(-2).divided_by(3, 4), -0.6667_d);
    // 0.0000499999... would become 0.0001 by way of eight places.
    EXPECT_EQ(Decimal(1).divided_by(20000.001_d, 4), 0);
    // A negative that rounds to nothing must lose its sign too, so -0.004 shows as 0.00 and not
    // -0.00.
    EXPECT_EQ((-0.004_d).to_fixed(2), "0.00");
}

TEST(Decimal, OverflowIsAnErrorNeverAWrap) {
    const Decimal huge = 999999999999999999999999.0_d;
    EXPECT_THROW(huge * huge, Failure);
    EXPECT_THROW(huge.to_stored(), Failure);
    EXPECT_THROW(huge.truncated(), Failure);
    EXPECT_THROW(Decimal(1).divided_by(0, 2), Failure);
}

TEST(Decimal, ParsesWhatOperatorsTypeAndNothingElse) {
    const std::pair<QString, Decimal> good[] = {
        {" 12.50 ", 12.5_d}, {"-.5", -0.5_d}, {"+3.", 3}, {"1,234,567", 1234567}, {"１２。５", 12.5_d}};
    for (const auto& [text, number] : good) EXPECT_EQ(Decimal::parse(text), number);
    // A comma counts only as a thousands separator, so 1,5 is refused rather than read as 1.5 or
    // 15; 十 and ² are refused though they stand for numbers.
    for (const QString text :
         {"", "-", ".", "1,5", "1e3", "1.2.3", "1 2", "十", "2²", "9999999999999999999999999999999999999999"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
}

TEST(Value, NullIsNeitherZeroNorEmpty) {
    EXPECT_NE(Value(), Value(0));
    EXPECT_NE(Value(), Value(QString()));
    EXPECT_EQ(Value(2), Value(2.0_d));
    EXPECT_EQ(Value("2024/2/29 7:05").converted(Type::Moment), Value(Moment({2024, 2, 29}, {7, 5})));
    EXPECT_FALSE(Value("2023-02-29").converted(Type::Moment));
}

TEST(DisplayFormat, ShowsEachTypeAsItsFormatSays) {
    const Moment moment({2024, 3, 5}, {9, 7, 2});
    // Sections serve positive, negative, zero and null in turn, so -5 takes (0.0) and shows (5.0).
    // In moments, m is the month after a year but the minute before ss, hence 3月 and 07:02 from
    // one format.
    const std::tuple<Value, QString, QString> cases[] = {
        {-1234567.895_d, formats::money, "-1,234,567.90"},
        {-0.004_d, formats::money, "0.00"},
        {3.375_d, formats::price, "3.375"},
        {Decimal(1200), formats::quantity, "1,200"},
        {0.6625_d, formats::percent, "66.25%"},
        {Decimal(-5), "0.0;(0.0);'零';'空'", "(5.0)"},
        {Decimal(0), "0.0;(0.0);'零';'空'", "零"},
        {Value(), "0.0;(0.0);'零';'空'", "空"},
        {Value(), formats::money, ""},
        {7, "000\\#", "007#"},
        {2.5_d, "[General]", "2.5"},
        {moment, "yyyy-mm-dd hh:mm:ss", "2024-03-05 09:07:02"},
        {moment, "yy年m月d日 mm:ss", "24年3月5日 07:02"},
        {"12345", "@@-@@", "12-345"},
    };
    for (const auto& [value, format, shown] : cases) EXPECT_EQ(formatted(value, format), shown);
}

TEST(Text, SortsByPinyinAndMatchesWildcards) {
    QStringList names = {"乙", "张", "甲", "丙", "阿"};
    sort_by_pinyin(names);
    EXPECT_EQ(names, lines("阿", "丙", "甲", "乙", "张"));
    EXPECT_TRUE(is_like(u"O'Neil 茶杯杯", u"o_n%杯"));
    // 𠮷 takes two UTF-16 units, yet _ has to match it as one character.
    EXPECT_TRUE(is_like(u"𠮷祥", u"_祥%"));
    EXPECT_FALSE(is_like(u"茶杯盖", u"%杯"));
}

}  // namespace
}  // namespace ledgerbox
