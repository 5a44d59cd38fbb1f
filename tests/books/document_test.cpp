/*
 * Runs saving, loading, deleting and numbering against a test database and compares the rows that
 * result. Amounts are stored as whole ten-thousandths, so a query either divides by 10000 or
 * expects the scaled number. Some steps are made to fail on purpose, to see that nothing half done
 * stays.
 */
#include "books/goods_number.h"
#include "support/books/books_test.h"

namespace ledgerbox::books {
namespace {

QStringList stock() { return BooksTest::stored("SELECT spmc, mdmc, sl / 10000 FROM stock ORDER BY 1, 2"); }

// The first line is 3 * 0.333 = 0.999, which settles to 1.00, and the second is 2, so the document
// comes to 3 with 1 paid.
Document towels(const QString& types) {
    return {.types = types,
            .rq = Moment({2024, 1, 20}),
            .khmc = "丙",
            .paid = 1,
            .lines = {{.spmc = "毛巾", .spys = "/", .quantity = 3, .price = 0.333_d, .unit_cost = 0.125_d},
                      {.spmc = "毛巾", .mdmc = "门市", .quantity = 1, .price = 2}}};
}

TEST_F(BooksTest, RowsAddedByPlainSqlGiveTheWorkedExample) {
    add_worked_example();
    EXPECT_EQ(stock(), lines("毛巾|门市|-1", "茶杯|仓库|11", "雨伞|仓库|5"));
    EXPECT_EQ(stored("SELECT sum(cash_change) / 10000, sum(receivable_change) / 10000, sum(payable_change) / "
                     "10000 FROM posting"),
              lines("1161|174|121"));
}

TEST_F(BooksTest, SavingSettlesAmountsCostsAndAttributes) {
    save(SQLCA, towels(purchase));
    save(SQLCA, towels(sale));
    // This kind counts as paid in full although no payment is given, while the opening receivable
    // below loses the 9 that was given.
    save(SQLCA, {.types = "收回欠款", .rq = Moment({2024, 1, 21}), .amount = 7});
    save(SQLCA, {.types = opening_receivable, .rq = Moment({2024, 1, 22}), .amount = 9, .paid = 9});
    EXPECT_EQ(stored("SELECT amount, paid FROM document ORDER BY rq"),
              lines("30000|10000", "30000|10000", "70000|70000", "90000|0"));
    // A purchase costs its price, so the given 0.125 gives way to 0.333. The sale keeps it: 3 *
    // 0.125 = 0.375, rounded to 0.38. An empty number and "/" both become "--".
    EXPECT_EQ(
        stored("SELECT spbh, spys, amount, unit_cost, cost FROM document_line WHERE line = 1 ORDER BY bh"),
        lines("--|--|10000|3330|10000", "--|--|10000|1250|3800"));
}

TEST_F(BooksTest, StockFollowsAChangeAndADeletionAndNoNumberComesTwice) {
    const QString bh = save(SQLCA, towels(purchase));
    Document changed = load(SQLCA, bh).value();
    changed.lines.erase(changed.lines.begin());
    changed.lines[0].quantity = 5;
    EXPECT_EQ(save(SQLCA, changed), bh);
    EXPECT_EQ(stock(), lines("毛巾|门市|5"));

    remove(SQLCA, bh);
    EXPECT_EQ(stock(), lines());
    // `changed` still carries the deleted number, and saving it must not bring the document back.
    EXPECT_THROW(save(SQLCA, changed), DocumentGone);
    EXPECT_NE(save(SQLCA, towels(purchase)), bh);
}

TEST_F(BooksTest, AFailedChangeLeavesTheOldDocumentWhole) {
    Document document = towels(purchase);
    document.bh = save(SQLCA, document);
    document.lines[1].quantity = -1;
    EXPECT_THROW(save(SQLCA, document), Failure);
    // This quantity is valid, so the failure now comes from the database while the lines are
    // written. The amount would have become 19.
    document.lines[1].quantity = 9;
    make_fail("INSERT ON document_line");
    EXPECT_THROW(save(SQLCA, document), DatabaseError);
    EXPECT_EQ(stock(), lines("毛巾|仓库|3", "毛巾|门市|1"));
    EXPECT_EQ(load(SQLCA, document.bh)->amount, 3);
}

TEST_F(BooksTest, GoodsNumbersCountUpUntilTheyRunOut) {
    const std::pair<QString, std::optional<QString>> cases[] = {{"0000000000", "0000000001"},
                                                                {"8999999999", "9000000000"},
                                                                {"00000000199", "0000000020"},
                                                                {"000000001x", "0000000010"},
                                                                {"9999999999", std::nullopt}};
    for (const auto& [last, next] : cases) {
        SQLCA.execute("UPDATE code_counter SET spbh = ?", {last});
        EXPECT_EQ(issue_goods_number(SQLCA), next);
        // A used-up counter gives no number and keeps its last value.
        EXPECT_EQ(stored("SELECT * FROM code_counter"), lines(next.value_or(last)));
    }
    SQLCA.execute("UPDATE code_counter SET spbh = '0000000001'");
    make_fail("UPDATE ON code_counter");
    EXPECT_THROW(issue_goods_number(SQLCA), DatabaseError);
    SQLCA.execute("DELETE FROM code_counter");
    EXPECT_THROW(issue_goods_number(SQLCA), DatabaseError);
    EXPECT_EQ(stored("SELECT count(*) FROM code_counter"), lines("0"));
}

}  // namespace
}  // namespace ledgerbox::books
