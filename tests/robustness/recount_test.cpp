/*
 * Runs a thousand seeded steps on one set of books, recounting after each, so a failure names the
 * first step that broke a derived figure.
 */
#include "robustness/random_work.h"
#include "support/books/books_test.h"

namespace ledgerbox {
namespace {

using RecountTest = BooksTest;

TEST_F(RecountTest, WhatIsDerivedEqualsARecountAfterEveryStepOfRandomWork) {
    SQLCA.execute("PRAGMA synchronous = OFF");
    add_worked_example();
    for (unsigned step = 0; step < 1000; ++step) {
        do_random_work(SQLCA, step);
        ASSERT_EQ(miscounted_rows(SQLCA), lines()) << "after step " << step;
    }
    // Stock rows must go with their last line, not stay at zero.
    for (const QString& bh : stored("SELECT bh FROM document")) books::remove(SQLCA, bh);
    EXPECT_EQ(stored("SELECT * FROM stock"), lines());
}

}  // namespace
}  // namespace ledgerbox
