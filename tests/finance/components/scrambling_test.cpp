/*
 * Checks that text is scrambled with a key over its GBK bytes and comes back unchanged with the
 * same key.
 */
#include "finance/components/scrambling.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace ledgerbox {
namespace {

TEST(Scrambling, ScramblesGbkBytesAndRestoresThem) {
    const struct {
        QString text, key;
        QByteArray hex;
    } cases[] = {
        {"", "key", ""},          {"abc", "", "61c388"},
        {"abc", "key", "040913"}, {"龙井茶 1kg", "账本密钥", "0f5772d4ad915ac5c587"},
        {"丂", "~", "ffbe"},  // a sum of exactly 255 stays 255
    };
    for (const auto& [text, key, hex] : cases) {
        EXPECT_EQ(f_encrypt(text, key).toHex(), hex);
        EXPECT_EQ(f_decrypt(QByteArray::fromHex(hex), key), text);
    }
}

// A null text or key gives an empty result instead of null, and a zero byte that comes out of
// unscrambling adds no character, so the two bytes below give a single letter.
TEST(Scrambling, NullsAndZeroBytesLeaveNothing) {
    EXPECT_EQ(f_encrypt("abc", std::nullopt), "");
    EXPECT_EQ(f_encrypt(std::nullopt, "key"), "");
    EXPECT_EQ(f_decrypt("abc", std::nullopt), "");
    EXPECT_EQ(f_decrypt("A\xe3", "A"), "a");
}

}  // namespace
}  // namespace ledgerbox
