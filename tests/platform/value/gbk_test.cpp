/*
 * Checks conversion to and from GBK, and cutting text to a byte limit, where 绿 costs two bytes and
 * a character GBK lacks costs one.
 */
#include "platform/value/gbk.h"

#include <gtest/gtest.h>

namespace ledgerbox {

TEST(Gbk, ConvertsBothWaysAndMarksWhatItLacks) {
    EXPECT_EQ(to_gbk(u"a茶").toHex(), "61b2e8");
    EXPECT_EQ(from_gbk("a\xb2\xe8"), "a茶");
    EXPECT_EQ(to_gbk(u"a한b"), "a?b");
}

TEST(Gbk, CutsBetweenCharacters) {
    EXPECT_EQ(gbk_left(u"a绿茶", 4), "a绿");
    EXPECT_EQ(gbk_left(u"a绿茶", 5), "a绿茶");
    EXPECT_EQ(gbk_left(u"绿茶", 1), "");
    EXPECT_EQ(gbk_left(u"a🍵b", 2), "a🍵");
}

}  // namespace ledgerbox
