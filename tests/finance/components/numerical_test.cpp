/*
 * Pins down how numbers of 32 bits are turned into hexadecimal and binary text and back, and how
 * they are combined bit by bit. Null goes in and comes out as null.
 */
#include "finance/components/numerical.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace ledgerbox {
namespace {

using Numerical = n_cst_numerical;
constexpr auto null = std::nullopt;

TEST(Numerical, WritesWithoutLeadingZeros) {
    EXPECT_EQ(Numerical::of_to_hex(0), "0");
    EXPECT_EQ(Numerical::of_to_hex(4294967295), "ffffffff");
    EXPECT_EQ(Numerical::of_to_binary(5), "101");
    EXPECT_EQ(Numerical::of_to_binary(null), null);
    EXPECT_EQ(Numerical::of_binary_to_hex("0011111111"), "ff");
    EXPECT_EQ(Numerical::of_binary_to_hex("2"), "0");
    EXPECT_EQ(Numerical::of_hex_to_binary("A"), "1010");
    EXPECT_EQ(Numerical::of_hex_to_binary(""), null);
}

// Reading stops at the first character that is no digit of the base, so 1G2 gives 1. A text that
// starts with such a character gives 0, but an empty one gives null. Longer texts keep their last
// 32 bits: 123456789 loses its leading 1.
TEST(Numerical, ReadsUpToTheFirstStrayCharacter) {
    const struct {
        Numerical::Digits text;
        // 1 reads hexadecimal and 0 binary; the other modes tried here give null.
        std::optional<int> mode;
        Numerical::Number value;
    } cases[] = {
        {"1f", 1, 31},
        {"1G2", 1, 1},
        {"0x1F", 1, 0},
        {"1１", 1, 1},
        {"123456789", 1, 0x23456789},
        {"102", 0, 2},
        {" 101", 0, 0},
        {"", 1, null},
        {null, 0, null},
        {"1" + QString(31, '0') + "11", 0, 3},
        {"1", 2, null},
        {"1", -1, null},
        {"1", null, null},
    };
    for (const auto& [text, mode, value] : cases) {
        EXPECT_EQ(Numerical::of_to_number(text, mode), value) << text.value_or("null").toStdString();
    }
}

TEST(Numerical, CombinesAllThirtyTwoBits) {
    // The top bit is set in both operands to show that it isn't lost to a sign.
    EXPECT_EQ(Numerical::of_bit_and(0x8000000c, 0x8000000a), 0x80000008);
    EXPECT_EQ(Numerical::of_bit_or(12, 10), 14u);
    EXPECT_EQ(Numerical::of_bit_xor(12, 10), 6u);
    EXPECT_EQ(Numerical::of_bit_not(0), 4294967295);
    EXPECT_EQ(Numerical::of_bit_or(12, null), null);
    EXPECT_EQ(Numerical::of_bit_not(null), null);
}

}  // namespace
}  // namespace ledgerbox
