#include "platform/storage/compound_file.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "support/xls/read_back.h"

namespace ledgerbox {

TEST(CompoundFile, HoldsAStreamOfAnySize) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    // Around the end of the mini stream, of one FAT sector, of the header's FAT list and of one DIFAT sector.
    for (const int size : {0, 1, 4095, 4096, 126 * 512, 126 * 512 + 1, 13842 * 512, 13842 * 512 + 1,
                           29970 * 512, 29970 * 512 + 1}) {
        QByteArray bytes(size, '\0');
        std::ranges::generate(bytes, QRandomGenerator(size));

        CompoundFile file(path, "账簿");
        ASSERT_TRUE(file.open() && file.write(bytes.first(size / 3)) && file.write(bytes.sliced(size / 3)));
        ASSERT_TRUE(file.commit());
        EXPECT_TRUE(xls::test::read_stream(path, "账簿") == bytes) << size;
        EXPECT_FALSE(file.write("more") || file.commit());
    }
}

}  // namespace ledgerbox
