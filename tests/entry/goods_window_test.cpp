/*
 * Drives the goods windows as an operator would, by keys, clicks and scanner bursts, and compares
 * what the grid shows, what is said and what is stored. Every test starts from the worked example
 * with its 12 documents. Terms depend on the party and on earlier sales, so tests that store a
 * document in each round put the books back after it. Reading the messages also clears them, so an
 * empty result means that nothing was said since the last reading.
 */
#include "entry_test.h"
#include "platform/value/clock.h"

namespace ledgerbox {
namespace {

constexpr auto sales = "w_ware_sales";
// The number that the first new sale gets. Restored books hand it out again, so each round can
// expect it.
constexpr auto first_sale = "XS00000001";

class GoodsWindowTest : public EntryTest {
protected:
    GoodsWindowTest() { add_worked_example(); }
    static QString paid() { return control<LineEdit>("w_ware_sales.sle_3").text(); }
    static QString first_line(const QString& window, const QStringList& columns) {
        return rows(list(window + ".dw_1"), columns).front();
    }
    // For cases that each save a document: one case's sale would change the next one's terms.
    void keep_books() const { QFile::copy(SQLCA.path(), file("original.db")); }
    void put_books_back() const {
        discard_all_windows();
        restore_books(file("original.db"));
    }
};

TEST_F(GoodsWindowTest, AWholeSaleNeedsOnlyEnterAndIsSavedOnce) {
    open(sales);
    // Set after the window has opened: a saved 08:30 shows that the time is not taken at opening.
    set_clock([] { return Moment({2024, 3, 16}, {8, 30}); });
    type("乙\n伞\n\n2\n");
    EXPECT_EQ(paid(), "60.00");  // at the catalogue's price, for a customer who never bought it
    // The typed 28.5 replaces the catalogue's 30, so the total is 2 * 28.5 + 10 + 10 = 77. The
    // same barcode twice makes two lines, and Enter on the empty line after them goes to the
    // payment.
    type("28.5\n6901\n6901\n\n");
    EXPECT_EQ(cursor_in(sales), "sle_3");
    // Enter, the shortcut and the button may all ask to save, but only one document may be added
    // to the 12.
    type("\n\n");
    save();
    click("w_ware_sales.cb_1");
    EXPECT_EQ(said(), lines());
    EXPECT_EQ(document_count(), 13);
    EXPECT_EQ(heading_of(first_sale), "销售|2024-03-16 08:30:00|乙|系统管理员|77.0|77.0");
    EXPECT_EQ(lines_of(first_sale),
              lines("雨伞|002|把|仓库|2.0|28.5|20.0", "茶杯|001|个|仓库|1.0|10.0|3.4091",
                    "茶杯|001|个|仓库|1.0|10.0|3.4091"));

    // The window is ready for the next sale, which gets its own number, and the blanks around the
    // party's name are dropped.
    type("\n 散客 \n毛巾\n");
    save();
    EXPECT_EQ(heading_of("XS00000002"), "销售|2024-03-16 08:30:00|散客|系统管理员|2.5|2.5");
}

// A scanner's keys come faster than the window can paint: each burst must still make one whole line.
TEST_F(GoodsWindowTest, EachBurstOfAScannerAddsOneLine) {
    open(sales);
    type("甲\n");
    burst("6901\n6901\n6902\n");
    // The second burst goes to the scanning window, whose lines join those scanned straight into
    // the grid: 10 + 10 + 30 + 30 + 10 = 90.
    click("w_ware_sales.cb_10");
    burst("6902\n6901\n");
    click("w_sptm_query.cb_1");
    EXPECT_EQ(rows(list("w_ware_sales.dw_1"), {"spmc", "sptm", "xssl", "xsje"}),
              lines("茶杯|6901|1|10", "茶杯|6901|1|10", "雨伞|6902|1|30", "雨伞|6902|1|30", "茶杯|6901|1|10",
                    "|||"));
    EXPECT_EQ(cursor_in(sales), "6 spmc");
    EXPECT_EQ(paid(), "90.00");
    EXPECT_EQ(said(), lines());
}

TEST_F(GoodsWindowTest, ASavedSaleIsChangedOnlyWithTheRightToModify) {
    open(sales);
    type("甲\n茶杯\n");
    save();
    EXPECT_FALSE(list("w_ware_sales.dw_1").is_editable(1, 0));
    gstr_user.set(Right::document_modify_right, false);
    click("w_ware_sales.cb_4");
    EXPECT_EQ(said().size(), 1);
    gstr_user.set(Right::document_modify_right, true);
    click("w_ware_sales.cb_4");
    // The scanned umbrella joins the saved document instead of starting another, so the count
    // stays 13 and both amounts rise from 10 to 40.
    type("6902\n");
    save();
    EXPECT_EQ(document_count(), 13);
    EXPECT_EQ(heading_of(first_sale), "销售|2024-03-15 12:00:00|甲|系统管理员|40.0|40.0");
}

TEST_F(GoodsWindowTest, ALineIsNoWayRoundTheBarcodeRightOrTheHiddenCosts) {
    gstr_user.set(Right::barcode_right, false);
    // With this right set, the three windows at the end must have no `cb_12`. The barcode button,
    // in contrast, is there but answers with a refusal.
    gstr_user.set(Right::hide_cost, true);
    open("w_ware_stock");
    type("丙\n茶杯\n");
    click("w_ware_stock.cb_13");
    EXPECT_EQ(said(), lines("您没有条形码操作权限!"));
    EXPECT_FALSE(is_open("w_sptm_temp"));
    for (const char* name : {"w_ware_sales", "w_ware_sales_reback", "w_ware_stock_reback"})
        EXPECT_FALSE(open(name).control<QPushButton>("cb_12")) << name;
}

TEST_F(GoodsWindowTest, GoodsThatThePartyNeverBoughtComeBackAtTheAverageCost) {
    open("w_ware_sales_reback");
    type("乙\n茶\n\n2\t9\n伞\n\n");
    click("w_ware_sales_reback.cb_11");
    click("w_commod_lsjchoose.cb_1");
    click("w_ware_sales_reback.cb_10");
    type("6903\n");
    // Escape closes the scanning window but keeps the towel already scanned.
    press(Qt::Key_Escape);
    fill_in_cell("w_ware_sales_reback.dw_1", 3, "spsj", "2");
    save();
    // A return of cups by 甲, who has bought some, would cost 3.375. 乙 has not, so the average
    // 3.4091 counts.
    EXPECT_EQ(lines_of("XT00000001"),
              lines("茶杯|001|个|仓库|2.0|9.0|3.4091", "雨伞|002|把|仓库|1.0|30.0|20.0",
                    "毛巾|003|条|仓库|1.0|2.0|0.333"));
}

// The line is whole before the operator leaves its quantity, and so cannot be saved at a price of 0.
TEST_F(GoodsWindowTest, APickedLineIsTheSameWhicheverWayItsQuantityIsLeft) {
    const std::pair<QString, std::function<void(const QString&)>> leavings[] = {
        {"Enter", [](const QString&) { type("\n"); }},
        {"Tab", [](const QString&) { type("\t"); }},
        {"a click elsewhere", [](const QString& window) { click(window + ".sle_2"); }},
    };
    // The columns are quantity, price, unit cost and amount. A return shows all but the price as
    // negative, yet is stored with positive numbers.
    const std::tuple<QString, QString, QString> kinds[] = {
        {sales, first_sale, "3|30|20|90"},
        {"w_ware_sales_reback", "XT00000001", "-3|30|-20|-90"},
    };
    keep_books();
    for (const auto& [window, bh, shown] : kinds) {
        for (const auto& [leaving, leave] : leavings) {
            open(window);
            type("乙\n伞\n\n3");
            // The 3 is still in the cell's editor here, so each way of leaving must take it over
            // and end at the same amount, 3 * 30 = 90.
            leave(window);
            EXPECT_EQ(first_line(window, {"xssl", "spsj", "xscb", "xsje"}), shown) << leaving.toStdString();
            save();
            EXPECT_EQ(lines_of(bh), lines("雨伞|002|把|仓库|3.0|30.0|20.0")) << leaving.toStdString();
            put_books_back();
        }
    }
    EXPECT_EQ(said(), lines());
}

// Whether goods are typed, picked or scanned, a party pays what they paid last, or else the catalogue's
// price; what comes back from a party who never bought it costs the average.
TEST_F(GoodsWindowTest, EveryWayOfGettingGoodsIntoALineGivesTheSameTerms) {
    struct Goods {
        QString name, keyword, barcode;
    };
    // The row is found by its value, so the picker's sort order does not matter.
    const auto double_click_in = [](const QString& picker, const QString& column, const QString& value) {
        double_click_cell(picker + ".dw_1", list(picker + ".dw_1").find_row(column + " = '" + value + "'"));
    };
    const std::pair<QString, std::function<void(const QString&, const Goods&)>> ways[] = {
        {"name typed whole", [](const QString&, const Goods& goods) { type(goods.name + "\n"); }},
        {"barcode typed whole", [](const QString&, const Goods& goods) { type(goods.barcode + "\n"); }},
        {"Enter on a few characters of the name",
         [](const QString&, const Goods& goods) { type(goods.keyword + "\n\n"); }},
        {"goods picker",
         [&](const QString& window, const Goods& goods) {
             click(window + ".cb_8");
             double_click_in("w_ware_stock_spmc_find", "spmc", goods.name);
         }},
        {"barcode picker",
         [&](const QString& window, const Goods& goods) {
             click(window + ".cb_9");
             double_click_in("w_ware_stock_sptm_find", "sptm", goods.barcode);
         }},
        {"scan",
         [](const QString& window, const Goods& goods) {
             click(window + ".cb_10");
             type(goods.barcode + "\n");
             click("w_sptm_query.cb_1");
         }},
    };
    // Each keyword occurs in one name only, so the second Enter can only take the right goods.
    const Goods cups = {"茶杯", "杯", "6901"}, umbrellas = {"雨伞", "伞", "6902"};
    // `terms` holds quantity, price, unit cost and amount. 甲 has bought cups, so a return costs
    // 3.375 and not the average 3.4091. 乙 never bought an umbrella and gets the catalogue's 30.
    const struct {
        QString window, party;
        Goods goods;
        QString terms;
    } cases[] = {
        {sales, "甲", cups, "1|10|3.4091|10"},
        {sales, "乙", umbrellas, "1|30|20|30"},
        {"w_ware_sales_reback", "甲", cups, "-1|10|-3.375|-10"},
        {"w_ware_sales_reback", "乙", umbrellas, "-1|30|-20|-30"},
    };
    // Six ways times four cases make 24 windows. None is saved, so the books need no restoring.
    for (const auto& each : cases) {
        for (const auto& [way, get] : ways) {
            open(each.window);
            type(each.party + "\n");
            get(each.window, each.goods);
            EXPECT_EQ(first_line(each.window, {"spmc", "xssl", "spsj", "xscb", "xsje"}),
                      each.goods.name + "|" + each.terms)
                << way.toStdString() << " in " << each.window.toStdString() << " for "
                << each.party.toStdString();
            discard_all_windows();
        }
    }
    EXPECT_EQ(said(), lines());
}

TEST_F(GoodsWindowTest, APriceTypedBeforeTheGoodsStays) {
    const std::pair<QString, QString> kinds[] = {{sales, "3|25|20|75"},
                                                 {"w_ware_sales_reback", "-3|25|-20|-75"}};
    for (const auto& [window, shown] : kinds) {
        for (const bool picked : {false, true}) {
            open(window);
            // The first Tab leaves the goods empty. When they are filled in, the cost of 20 comes
            // with them, but the catalogue's 30 must not replace the typed 25: 3 * 25 = 75.
            type("乙\n\t3\t25");
            fill_in_cell(window + ".dw_1", 1, "spmc", picked ? "伞\n" : "雨伞\n");
            if (picked) type("\n");
            EXPECT_EQ(first_line(window, {"xssl", "spsj", "xscb", "xsje"}), shown) << picked;
            discard_all_windows();
        }
    }
}

// Only the window's reading of the party field may look up what the party paid.
TEST_F(GoodsWindowTest, APartyWithAStrayBlankIsOneNameForTypingPickingAndSaving) {
    SQLCA.execute("UPDATE goods SET spsj1 = 990000 WHERE spmc = '茶杯'");  // unlike what 甲 paid
    const std::tuple<QString, QString, QString> kinds[] = {
        {sales, first_sale, "10|3.4091"},
        {"w_ware_sales_reback", "XT00000001", "10|-3.375"},
    };
    keep_books();
    for (const auto& [window, bh, terms] : kinds) {
        for (const QString keys : {"茶杯\n", "杯\n\n"}) {
            open(window);
            // The field is left by a click and not by Enter. If the blank counted, 甲 would be a
            // stranger and the cups would be priced at the catalogue's 99.
            fill_in(window + ".sle_1", "甲 ");
            click_cell(window + ".dw_1", 1, "spmc");
            type(keys);
            EXPECT_EQ(first_line(window, {"spsj", "xscb"}), terms) << keys.toStdString();
            save();
            EXPECT_EQ(stored(QString("SELECT khmc, price / 1e4 FROM document JOIN document_line USING (bh)"
                                     " WHERE bh = '%1'")
                                 .arg(bh)
                                 .toStdString()),
                      lines("甲|10.0"));
            put_books_back();
        }
    }
    EXPECT_EQ(said(), lines());
}

// A name from the directory moves on, with or without a stray blank, in a document's field or a cash cell.
TEST_F(GoodsWindowTest, AStrayBlankAfterAKnownPartyOpensNoPicker) {
    // In the cash window the first Enter only passes the kind, so the name goes into the cell
    // behind it.
    const std::tuple<QString, QString, QString> cases[] = {
        {sales, "甲 \n", "1 spmc"},
        {"w_ware_stock", " 丙\n", "1 spmc"},
        {"w_finance_income", "\n甲 \n", "amount"},
    };
    for (const auto& [window, keys, cursor] : cases) {
        open(window);
        type(keys);
        EXPECT_FALSE(is_open("w_gysml_find")) << window.toStdString();
        EXPECT_EQ(cursor_in(window), cursor);
        discard_all_windows();
    }
    EXPECT_EQ(said(), lines());
}

TEST_F(GoodsWindowTest, GoodsThatOnlyABarcodeStillKnowsMustBeScanned) {
    // The barcode table keeps its own copy of the goods' data, which is where 002 and 把 still come
    // from after this.
    SQLCA.execute("DELETE FROM goods WHERE spmc = '雨伞'");
    open(sales);
    type("甲\n雨伞\t1\t30");
    save();
    EXPECT_EQ(said(), lines("第 1 行的“商品名称”有误：商品目录中没有“雨伞”!"));
    type("6902\n");
    save();
    EXPECT_EQ(lines_of(first_sale), lines("雨伞|002|把|仓库|1.0|30.0|20.0"));
}

TEST_F(GoodsWindowTest, LinesComeAndGoAndThePaymentFollowsUntilItIsTyped) {
    open(sales);
    type("甲\n茶杯\n2\n\n雨伞\n\n\n");
    EXPECT_EQ(paid(), "50.00");
    click_cell("w_ware_sales.dw_1", 1, "spmc");
    click("w_ware_sales.cb_15");
    EXPECT_EQ(paid(), "30.00");
    // From here the payment is fixed at 5, and only the debt follows the lines.
    fill_in("w_ware_sales.sle_3", "5");
    // The new line goes in above the umbrella, and its cups are then overtyped with towels. 2.5 +
    // 30 - 5 leaves 27.50 owed, and the empty line from the second click is not stored.
    click("w_ware_sales.cb_14");
    type("茶杯\n");
    fill_in_cell("w_ware_sales.dw_1", 1, "spmc", "毛巾\t");  // nothing of the cups may stay
    click("w_ware_sales.cb_14");
    EXPECT_EQ(control<QLabel>("w_ware_sales.st_owed").text(), "27.50");
    save();
    EXPECT_EQ(lines_of(first_sale),
              lines("毛巾|003|条|仓库|1.0|2.5|0.333", "雨伞|002|把|仓库|1.0|30.0|20.0"));
    EXPECT_EQ(heading_of(first_sale), "销售|2024-03-15 12:00:00|甲|系统管理员|32.5|5.0");
}

TEST_F(GoodsWindowTest, GoodsOfOneNameAreToldApartInThePicker) {
    SQLCA.execute("INSERT INTO goods (spmc, spbh, spjj) VALUES ('茶杯', '009', 70000)");
    open("w_ware_stock");
    type("丙\n茶杯\n");
    // The second row is the item numbered 009. It has no unit, hence "--", and costs 70000 / 10000
    // = 7. The same name left by Tab needs no choice and takes 001.
    double_click_cell("w_ware_stock_spmc_find.dw_1", 2);
    type("\n\n茶杯\t2\t5");
    save();
    EXPECT_EQ(lines_of("JH00000001"), lines("茶杯|009|--|仓库|1.0|7.0|7.0", "茶杯|001|个|仓库|2.0|5.0|5.0"));
}

TEST_F(GoodsWindowTest, BadInputIsNamedAndKeptAndGetsTheCursor) {
    // Sizes are checked in stages: the cell refuses eleven digits, the line refuses 69012345, and
    // the total refuses 999999 * 999999. The last two cases are questions, and with no answer
    // given the sale stays unsaved.
    const struct {
        QString keys, message, cursor;
    } cases[] = {
        {"\t\n茶杯", "“客户”不能为空!", "sle_1"},
        {"甲\n", "“商品名称”不能为空：请至少输入一行商品!", "1 spmc"},
        {"甲\n茶杯\n\n\n茶壶\t1\t2", "第 2 行的“商品名称”有误：商品目录中没有“茶壶”!", "2 spmc"},
        {"甲\n\t3", "第 1 行的“商品名称”不能为空!", "1 spmc"},
        {"甲\n茶杯\n0", "第 1 行的“数量”必须大于零!", "1 xssl"},
        {"甲\n茶杯\n-1", "第 1 行的“数量”必须大于零!", "1 xssl"},
        {"甲\n茶杯\n三", "“数量”必须是数字!", "1 xssl"},
        {"甲\n茶杯\n69012345", "第 1 行的“数量”的数值太大!", "1 xssl"},
        {"甲\n茶杯\n9999999999\n9999999999", "第 1 行的“数量”的数值太大!", "1 xssl"},
        {"甲\n茶杯\n99999999999", "“数量”的数值太大!", "1 xssl"},
        {"甲\n茶杯\n999999\n999999", "第 1 行的“数量”使合计金额太大!", "1 xssl"},
        {"甲\n茶杯\n1\n-2\n", "第 1 行的“单价”不能为负数!", "1 spsj"},
        {"甲\n茶杯\n\n\n\n-1", "“实收金额”不能为负数!", "sle_3"},
        {"甲\n茶杯\n\n\n\n十", "“实收金额”必须是数字!", "sle_3"},
        {"甲\n茶杯\n1\n0", "有商品的单价为零，是否仍要保存？", "cb_1"},
        {"甲\n茶杯\n\n\n\n100", "“实收金额”比本单金额多 90.00 元，多出的部分将记入往来账。是否仍要保存？",
         "cb_1"},
    };
    for (const auto& each : cases) {
        open(sales);
        type(each.keys);
        save();
        EXPECT_EQ(said(), lines(each.message));
        EXPECT_EQ(cursor_in(sales), each.cursor) << each.message.toStdString();
        // The refused input must still be there, so closing asks about it.
        window(sales).close();
        EXPECT_EQ(said(), lines("“销售单”的内容尚未保存，是否保存？"));
        discard_all_windows();
    }
    EXPECT_EQ(document_count(), 12);
}

TEST_F(GoodsWindowTest, ClosingAsksOnlyAboutRealWorkAndAFailedSaveLosesNone) {
    open(sales).close();
    open("w_ware_sales_reback_modify", "T1").close();
    EXPECT_EQ(said(), lines());

    open(sales);
    type("甲\n茶杯\n2");
    make_fail("INSERT ON document_line");
    // The answer is yes, but the save fails, and the window must stay open with its line.
    desk.answers = {Answer::Yes};
    click("w_ware_sales.cb_2");
    EXPECT_EQ(said(), lines("“销售单”的内容尚未保存，是否保存？", "保存失败!"));
    // The name is the one that `make_fail` gave its trigger. The next close saves under the first
    // number, so the failed try used none up.
    SQLCA.execute("DROP TRIGGER \"fail INSERT ON document_line\"");
    desk.answers = {Answer::Yes};
    click("w_ware_sales.cb_2");
    EXPECT_FALSE(is_open(sales));
    EXPECT_EQ(lines_of(first_sale), lines("茶杯|001|个|仓库|2.0|10.0|3.4091"));
}

TEST_F(GoodsWindowTest, ModifyingKeepsWhatWasNotChanged) {
    // The goods are gone from both tables, so number, unit and cost can only come from T1 itself.
    SQLCA.execute_script("DELETE FROM goods WHERE spmc = '茶杯'; DELETE FROM goods_barcode");
    gstr_login = {"0007", "小王"};
    open("w_ware_sales_reback_modify", "T1");
    set_day("w_ware_sales_reback_modify", 3, 6);
    // The name is changed and then typed back, and the cost of 3.375 must survive that. The 4 paid
    // stays too, although the amount becomes 20.
    fill_in_cell("w_ware_sales_reback_modify.dw_1", 1, "spmc", "茶\t");
    fill_in_cell("w_ware_sales_reback_modify.dw_1", 1, "spmc", "茶杯\n2\n");
    save();
    EXPECT_EQ(said(), lines());
    EXPECT_EQ(heading_of("T1"), "销售退货|2024-03-06 09:00:00|甲|系统管理员|20.0|4.0");
    EXPECT_EQ(lines_of("T1"), lines("茶杯|001|个|仓库|2.0|10.0|3.375"));
}

TEST_F(GoodsWindowTest, ADocumentChangedOrDeletedElsewhereIsNotSilentlyPutBack) {
    open("w_ware_stock_modify", "J1");
    type("雨伞");
    // Changes the document while the window still holds the old one. The question on saving goes
    // unanswered, so 丁 stays.
    SQLCA.execute("UPDATE document SET khmc = '丁' WHERE bh = 'J1'");
    save();
    EXPECT_EQ(said(), lines("这些内容已在别处被改动，是否仍以本窗口为准？"));
    EXPECT_EQ(heading_of("J1"), "进货|2024-01-20 09:00:00|丁|系统管理员|31.0|10.0");

    books::remove(SQLCA, "J1");
    save();
    EXPECT_FALSE(open_window("w_ware_sales_modify", "X9"));
    EXPECT_EQ(said(), lines("单据 J1 已被删除。", "单据 X9 已被删除。"));
    EXPECT_EQ(document_count(), 11);
}

TEST_F(GoodsWindowTest, TheOpeningStockIsShownWholeAndReplaced) {
    // A second opening document. The window shows the lines of both as one list and saves them as
    // one, Q2. Once the first line is gone, the umbrellas' 100 and this towel's 1 make 101.
    books::save(SQLCA, {.types = books::opening_stock,
                        .rq = Moment({2024, 1, 2}),
                        .lines = {{.spmc = "毛巾", .quantity = 1, .price = 1}}});
    open("w_ware_stock_setvalue");
    const auto delete_first_line = [] {
        click_cell("w_ware_stock_setvalue.dw_1", 1);
        click("w_ware_stock_setvalue.cb_15");
    };
    delete_first_line();
    save();
    EXPECT_EQ(stored("SELECT bh, rq, amount FROM document WHERE types = '期初库存'"),
              lines("Q2|2024-01-01 00:00:00|1010000"));
    // With its last two lines deleted, the opening stock keeps no document at all.
    delete_first_line();
    delete_first_line();
    save();
    EXPECT_EQ(stored("SELECT bh FROM document WHERE types = '期初库存'"), lines());
    EXPECT_EQ(said(), lines());
}

TEST_F(GoodsWindowTest, AnOpeningLineIsFoundAndGetsItsFirstBarcode) {
    SQLCA.execute("DELETE FROM goods_barcode");
    open("w_ware_stock_setvalue");
    // The search makes the umbrella the current line, which is the one that gets the barcode
    // below.
    click("w_ware_stock_setvalue.cb_6");
    fill_in("w_query_khmc.sle_1", "伞\n");
    if (is_open("w_query_khmc")) press(Qt::Key_Escape);
    click("w_ware_stock_setvalue.cb_13");
    type("888");
    click("w_sptm_temp.cb_1");
    EXPECT_EQ(stored("SELECT sptm, spmc, spbh, spdw, splb, spjj FROM goods_barcode"),
              lines("888|雨伞|002|把|日杂|200000"));
    EXPECT_EQ(rows(list("w_ware_stock_setvalue.dw_1"), {"spmc", "sptm"}), lines("茶杯|", "雨伞|888", "|"));
}

TEST_F(GoodsWindowTest, ThePrintChoiceFiresOnlyForA4AndItsOwnCaller) {
    open("w_ware_sales_modify", "X1");
    // The key must match the open caller exactly: a capital W, or the name of a window that is not
    // open, gives no preview.
    const struct {
        QString key;
        QStringList clicks;
        int previews;
    } cases[] = {
        {"w_ware_sales_modify", {"cb_1"}, 1},          {"w_ware_sales_modify", {"cbx_2", "cb_1"}, 1},
        {"w_ware_sales_modify", {"cbx_1", "cb_1"}, 0}, {"w_ware_sales_modify", {"cb_2"}, 0},
        {"W_ware_sales_modify", {"cb_1"}, 0},          {"w_ware_sales", {"cb_1"}, 0},
    };
    for (const auto& each : cases) {
        open("w_printchoose", each.key);
        for (const QString& control : each.clicks) click("w_printchoose." + control);
        // The counter is reset as it is read, so each case counts only its own previews.
        EXPECT_EQ(std::exchange(desk.previews, 0), each.previews);
        EXPECT_FALSE(is_open("w_printchoose"));
    }
}

}  // namespace
}  // namespace ledgerbox
