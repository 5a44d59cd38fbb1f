/*
 * Gives each test its own books file in a temporary folder and a clock that stands still, and
 * fills the books with a small example on request. The queries go through the shared connection
 * SQLCA, which the constructor opens and the destructor closes. The example bypasses the program's
 * own posting, so its derived figures are written out and must agree with one another.
 */
#include "support/books/books_test.h"

#include "books/books_file.h"
#include "platform/value/clock.h"

namespace ledgerbox {

BooksTest::BooksTest() {
    set_clock([] { return Moment({2024, 3, 15}, {12, 0}); });
    books::create_books(file("books.db"));
    books::open_books(SQLCA, file("books.db"));
}

// The body runs before folder_ is destroyed, so the connection is closed before the temporary
// folder is deleted.
BooksTest::~BooksTest() {
    SQLCA.disconnect();
    set_clock({});
}

void BooksTest::add_example_catalogues() {
    SQLCA.execute_script(R"(
        BEGIN;
        INSERT INTO goods (idbh, spmc, spbh, splb, ggxh, spys, spdw, cbjflag, spjj, spsj1, spsj2, spsj3, kcslmin) VALUES
            (1, '茶杯', '001', '餐厨', '--', '白', '个', '加权平均', 40000, 100000, 90000, 80000, 120000),
            (2, '雨伞', '002', '日杂', '--', '--', '把', '加权平均', 200000, 300000, 280000, 260000, 0),
            (3, '毛巾', '003', '家纺', '--', '--', '条', '加权平均', 3330, 25000, 20000, 15000, 0);
        INSERT INTO goods_barcode (idbh, sptm, spmc, spbh, splb, ggxh, spys, spdw, spjj)
            SELECT idbh, '690' || idbh, spmc, spbh, splb, ggxh, spys, spdw, spjj FROM goods;
        INSERT INTO party (khmc, flag) VALUES ('甲', '客户'), ('乙', '客户'), ('O''Neil', '客户'), ('丙', '供货商');
        COMMIT)");
}

void BooksTest::add_worked_example() {
    add_example_catalogues();
    // Money and quantities are stored times 10000. X1 takes the weighted average cost after J1: 6
    // at 4.00 and 10 at 3.00 make 54.00 for 16, so 3.375, stored as 33750; 5 of them cost 16.875,
    // rounded to 16.88. The join fills in the goods columns by name, so a line whose goods are not
    // in the catalogue would drop out without an error.
    SQLCA.execute_script(R"(
        BEGIN;
        INSERT INTO document (bh, rq, types, khmc, amount, paid, empname)
        SELECT column1, '2024-' || column2, column3, column4, column5 * 10000, column6 * 10000, '系统管理员' FROM (VALUES
            ('Q1', '01-01 00:00:00', '期初现金', '', 1000, 0),
            ('Q2', '01-01 00:00:00', '期初库存', '', 124, 0),
            ('Q3', '01-01 00:00:00', '期初应收款', '甲', 200, 0),
            ('J1', '01-20 09:00:00', '进货', '丙', 31, 10),
            ('X1', '02-10 10:00:00', '销售', '甲', 50, 20),
            ('F1', '02-29 23:59:59', '营业费用', '丙', 8, 5),
            ('X2', '03-01 00:00:00', '销售', 'O''Neil', 10, 0),
            ('S1', '03-01 11:00:00', '收回欠款', 'O''Neil', 10, 10),
            ('T1', '03-05 09:00:00', '销售退货', '甲', 10, 4),
            ('K1', '03-05 10:00:00', '库存退货', '丙', 3, 0),
            ('S2', '03-05 11:00:00', '预收款项', '乙', 50, 50),
            ('S3', '03-05 12:00:00', '借入款项', '甲', 100, 100));
        INSERT INTO document_line (bh, line, spmc, mdmc, quantity, price, amount, unit_cost, cost, spbh, ggdw, spys, ggxh)
        SELECT example.*, spbh, spdw, spys, ggxh FROM (VALUES
            ('Q2', 1, '茶杯', '仓库', 60000, 40000, 240000, 40000, 240000),
            ('Q2', 2, '雨伞', '仓库', 50000, 200000, 1000000, 200000, 1000000),
            ('J1', 1, '茶杯', '仓库', 100000, 30000, 300000, 30000, 300000),
            ('J1', 2, '毛巾', '门市', 30000, 3330, 10000, 3330, 10000),
            ('X1', 1, '茶杯', '仓库', 50000, 100000, 500000, 33750, 168800),
            ('X2', 1, '毛巾', '门市', 40000, 25000, 100000, 3333, 13300),
            ('T1', 1, '茶杯', '仓库', 10000, 100000, 100000, 33750, 33800),
            ('K1', 1, '茶杯', '仓库', 10000, 30000, 30000, 30000, 30000)) AS example
        JOIN goods ON spmc = column3;
        COMMIT)");
}

QStringList BooksTest::stored(std::string_view sql) {
    QStringList rows;
    for (Cursor row = SQLCA.query(sql); row.next();) {
        QStringList values;
        for (int column = 0; column < row.column_count(); ++column) values += row.text(column);
        rows += values.join(u'|');
    }
    return rows;
}

// The trigger fires for each row, so a statement that touches no rows still succeeds. Being
// temporary, it lasts until the connection closes, and restore_books therefore lifts it.
void BooksTest::make_fail(const QString& statement) {
    SQLCA.execute(
        QString("CREATE TEMP TRIGGER \"fail %1\" BEFORE %1 BEGIN SELECT raise(ABORT, 'made to fail'); END")
            .arg(statement)
            .toStdString());
}

void BooksTest::restore_books(const QString& copy) {
    const QString books_file = SQLCA.path();
    SQLCA.disconnect();
    // QFile::copy does not overwrite, so the old file has to go first.
    QFile::remove(books_file);
    QFile::copy(copy, books_file);
    books::open_books(SQLCA, books_file);
    // This setting belongs to the connection, so it has to be made again after each opening.
    SQLCA.execute("PRAGMA synchronous = OFF");
}

}  // namespace ledgerbox
