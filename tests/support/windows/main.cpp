/*
 * Runs the tests inside one offscreen application, which outlives them all.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const ledgerbox::driver::OffscreenApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
