/*
 * Checks how a cost price and a party's last sale are looked up, by adding dated trades to the
 * worked example. Trades are entered out of date order, so that taking the latest entry instead of
 * the latest day would give another number.
 */
#include "books/entry/lookups.h"

#include "support/books/books_test.h"

namespace ledgerbox::books {
namespace {

class LookupsTest : public BooksTest {
protected:
    LookupsTest() { add_worked_example(); }

    static void trade(const char* types, const char* khmc, QDate day, const char* spmc, Decimal quantity,
                      Decimal price) {
        save(SQLCA, {.types = types,
                     .rq = Moment(day),
                     .khmc = khmc,
                     .lines = {{.spmc = spmc, .quantity = quantity, .price = price, .unit_cost = 1}}});
    }
};

TEST_F(LookupsTest, TheCostPriceIsTheAverageThenTheLatestReceiptThenTheCatalogue) {
    EXPECT_EQ(f_cost_price(SQLCA, "茶杯"), 3.4091_d);
    EXPECT_EQ(f_cost_price(SQLCA, "雨伞"), 20);
    EXPECT_EQ(f_cost_price(SQLCA, "毛巾"), 0.333_d);

    // Still none in stock. Entered last, but received earlier than the other.
    trade(purchase, "丙", {2024, 3, 9}, "毛巾", 0.5_d, 7);
    trade(purchase, "丙", {2024, 3, 8}, "毛巾", 0.5_d, 6);
    // The stock of -1 plus twice 0.5 is 0, so there is no average and the receipt of 9 March
    // decides.
    EXPECT_EQ(f_cost_price(SQLCA, "毛巾"), 7);

    SQLCA.execute("INSERT INTO goods (spmc, spjj) VALUES ('新品', 55000), ('无价', NULL)");
    EXPECT_EQ(f_cost_price(SQLCA, "新品"), 5.5_d);
    EXPECT_EQ(f_cost_price(SQLCA, "无价"), std::nullopt);
}

TEST_F(LookupsTest, TheLastSaleIsThatPartysLatestByDate) {
    trade(sale, "甲", {2024, 3, 2}, "茶杯", 1, 11);
    // This sale and the next two each miss by one thing: an earlier day, another party, other
    // goods.
    trade(sale, "甲", {2024, 1, 2}, "茶杯", 1, 12);
    trade(sale, "乙", {2024, 3, 9}, "茶杯", 1, 13);
    trade(sale, "甲", {2024, 3, 9}, "雨伞", 1, 14);
    EXPECT_EQ(last_sale(SQLCA, "茶杯", "甲").value().price, 11);  // not the return of 5 March either
    EXPECT_FALSE(last_sale(SQLCA, "茶杯", "丙"));
}

}  // namespace
}  // namespace ledgerbox::books
