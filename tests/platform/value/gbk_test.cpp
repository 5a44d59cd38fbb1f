#include "platform/value/gbk.h"

#include <gtest/gtest.h>

namespace ledgerbox {

TEST(Gbk, ConvertsBothWaysAndMarksWhatItLacks) {
    EXPECT_EQ(to_gbk(u"a茶").toHex(), "61b2e8");
    EXPECT_EQ(from_gbk("a\xb2\xe8"), "a茶");
    EXPECT_EQ(to_gbk(u"a한b"), "a?b");
}

}  // namespace ledgerbox
