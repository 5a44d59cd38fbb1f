/*
 * Checks how report display formats become Excel number format codes. The first test runs pairs of
 * format and value through one zh_CN converter, since the value can decide the outcome: an empty
 * format gives General for text but a date pattern for a date. The second checks the currency
 * pattern by itself for several locales.
 */
#include "xls/export/cells/number_format.h"

#include <gtest/gtest.h>

namespace ledgerbox::xls {
namespace {

TEST(NumberFormat, ShowsWhatTheReportShows) {
    const QDate day(2024, 3, 5);
    const struct {
        const char* format;
        Value value;
        const char* expected;
    } cases[] = {
        {"", "00123", "General"},
        {"[General]", 1.5_d, "General"},
        {"", day, "dd.mm.yyyy"},
        {"[general]", Moment(day), "dd.mm.yyyy hh:mm"},
        {"[general]", QTime(9, 0), "hh:mm"},
        {"[ShortDate] [Time]", Moment(day), "dd.mm.yyyy hh:mm"},
        {"[LongDate]", day, R"(yyyy"年"m"月"d"日")"},
        {"@@@-@@@", "123456", "General"},
        {"[Currency];[Red]-[Currency]", 1, "¥#,##0.00;[Red]-¥#,##0.00"},
        {"0 'kg'", 1, R"(0 "kg")"},
        {R"(0 "a;b@c's")", 1, R"(0 "a;b@c's")"},
        {R"(0'"')", 1, R"(0""\""")"},
        {"0.0;(0.0);'-';'none'", 1, R"(0.0;(0.0);"-")"},
        {"0.00;;'nil'", -1, R"(0.00;-0.00;"nil")"},
        {"0.00;;;'none'", -1, "0.00"},
        {"#,##0.####", 1.5_d, "#,##0.####"},
        {"#,##0.####", 12.0_d, "#,##0"},
        {"#,##0.00##", 12.0_d, "#,##0.00##"},
    };
    NumberFormats formats(QLocale("zh_CN"));
    // An empty negative section is filled from the first, so 0.00;; becomes 0.00;-0.00;, and a
    // fourth section is dropped. For 12.0, "#,##0.####" loses its decimals because Excel would
    // show "12.".
    for (const auto& each : cases)
        EXPECT_EQ(formats.of_translate_format(each.format, each.value).toStdString(), each.expected)
            << each.format;
}

TEST(NumberFormat, CurrencyTakesTheLocalesSymbolButNotItsSeparators) {
    // Comma and point are fixed symbols in a format code, even where the locale writes 1.234,56.
    EXPECT_EQ(of_currency_format(QLocale("de_DE")).toStdString(), "€#,##0.00");
    EXPECT_EQ(of_currency_format(QLocale("ko_KR")).toStdString(), "₩#,##0");
    EXPECT_EQ(of_currency_format(QLocale("da_DK")).toStdString(), R"("kr."#,##0.00)");
    EXPECT_EQ(of_currency_format(QLocale::c()).toStdString(), "¥#,##0.00");
}

}  // namespace
}  // namespace ledgerbox::xls
