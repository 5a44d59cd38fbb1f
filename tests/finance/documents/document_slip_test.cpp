/*
 * Checks the printed slip of a document and the spelling of amounts in capital numerals. Slips are
 * printed by the number of a document saved in the books, and their text is read back page by
 * page.
 */
#include "finance/documents/document_slip.h"

#include <gmock/gmock.h>

#include "finance/documents/capital_numerals.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

using testing::HasSubstr;
using testing::Not;

class SlipTest : public WindowTest {
protected:
    // A page without its blanks, which the reader puts in as it likes.
    std::string page(int number) const {
        // Pages are parted by form feeds and counted from 1; a number past the last page gives an
        // empty text.
        return printed().section(u'\f', number - 1, number - 1).remove(u' ').toStdString();
    }
};

TEST_F(SlipTest, AmountsAreSpelledInCapitalNumerals) {
    // Amounts are rounded to two decimals, halves away from zero: 12.345 becomes 12.35, and -0.004
    // becomes zero without a sign. A ten at the very front drops its 壹, so 15 is 拾伍, but 1010
    // keeps it. Text that is no number counts as zero.
    const std::pair<const char*, const char*> cases[] = {
        {"-0.004", "零元整"},
        {"abc", "零元整"},
        {"15", "拾伍元整"},
        {"110", "壹佰壹拾元整"},
        {"100.5", "壹佰元伍角整"},
        {"1010", "壹仟零壹拾元整"},
        {"100000", "拾万元整"},
        {"1020304", "壹佰零贰万零叁佰零肆元整"},
        {"100000001", "壹亿零壹元整"},
        {"100010000", "壹亿零壹万元整"},
        {"1000000000", "拾亿元整"},
        {"0.5", "伍角整"},
        {"-0.005", "负壹分整"},
        {"10.05", "拾元零伍分整"},
        {"12.345", "拾贰元叁角伍分整"},
        {"12.3449999999", "拾贰元叁角肆分整"},  // rounded once, from the digits as written
        {"-0.00499999999999", "零元整"},
        {"999999999999.9949999999", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分整"},
        {"-123456789012", "负壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌万玖仟零壹拾贰元整"},
    };
    for (const auto& [amount, spelled] : cases) EXPECT_EQ(f_numberchange(amount), spelled) << amount;
    EXPECT_EQ(said(), lines());
    // Rounding comes before the test of the limit: 999999999999.995 becomes 1000000000000 and is
    // refused with a message and an empty text.
    for (const QString& amount : lines("999999999999.995", "-1000000000000", QString(50, u'9'))) {
        EXPECT_EQ(f_numberchange(amount), "");
        EXPECT_EQ(said(), lines("金额转换时必须小于1万亿!"));
    }
}

TEST_F(SlipTest, EveryPageIsHeadedAndTheLastOneSettles) {
    books::Document sale{
        .types = books::sale, .rq = Moment({2024, 3, 1}), .khmc = "O'Neil", .empname = "小王"};
    // Fifty lines of 2 at 10.50 make 1050 and run on to a second page, and 1000 paid leaves 50
    // owing. The unit cost of 7.77 must appear on neither page.
    sale.lines.assign(50,
                      {.spmc = "茶杯", .ggdw = "个", .quantity = 2, .price = 10.5_d, .unit_cost = 7.77_d});
    sale.paid = 1000;
    print_document(books::save(SQLCA, sale));

    for (const int number : {1, 2}) {
        for (const char* text :
             {"销售单", "客户:O'Neil", "2024-03-01", "XS00000001", "商品名称", "茶杯个210.5021.00"})
            EXPECT_THAT(page(number), HasSubstr(text));
        EXPECT_THAT(page(number), Not(HasSubstr("7.77")));
    }
    for (const char* text :
         {"壹仟零伍拾元整", "应收金额:1,050.00", "实收金额:1,000.00", "本单欠款:50.00", "小王"})
        EXPECT_THAT(page(2), HasSubstr(text));
    EXPECT_EQ(page(3), "");
}

TEST_F(SlipTest, ACashDocumentHasASlipAndADeletedOneHasNone) {
    add_worked_example();
    print_document("F1");
    for (const char* text : {"现金支出单", "营业费用8.00", "实付金额:5.00"})
        EXPECT_THAT(page(1), HasSubstr(text));
    // A number that is not in the books throws instead of printing an empty slip.
    EXPECT_THROW(print_document("X9"), books::DocumentGone);
}

}  // namespace
}  // namespace ledgerbox
