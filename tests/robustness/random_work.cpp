/*
 * Gives the robustness tests repeatable random work on the books and two ways to judge the result.
 * Each step makes a fresh clerk from a seed and does one operation through the books' own
 * functions, so seed and books together decide the outcome. One judge recounts stock, totals,
 * balances and till from the documents and lists what differs; the other dumps tables, so that two
 * states can be compared.
 */
#include "robustness/random_work.h"

#include <random>

#include "books/catalogues/goods.h"
#include "books/catalogues/parties.h"
#include "books/reports/balances.h"
#include "books/reports/business_summary.h"

namespace ledgerbox {
namespace {

// So few names that renaming often merges two, and stock rows often lose their last line.
class Clerk {
public:
    Clerk(Transaction& db, unsigned seed) : db_(db), dice_(seed) {}

    void work() {
        const QStringList numbers = db_.texts("SELECT bh FROM document ORDER BY bh");
        // Empty books give -1 and so a new document, since `below(0)` would divide by zero.
        // Otherwise changing and deleting have two chances in ten each, the two renames one each,
        // and a new document four.
        switch (numbers.isEmpty() ? -1 : below(10)) {
            case 0:
            case 1: return change(*books::load(db_, one_of(numbers)));
            case 2:
            case 3: return books::remove(db_, one_of(numbers));
            case 4: return rename_goods();
            case 5: return rename_party();
            default: return change({.types = any_kind()});
        }
    }

private:
    int below(qsizetype count) { return int(dice_() % count); }
    QString one_of(const QStringList& texts) { return texts[below(texts.size())]; }
    // From 1 to 500,000 stored units, never zero; ten thousand make one, so at most 50.
    Decimal figure() { return Decimal::from_stored(1 + below(500'000)); }
    QString goods() { return one_of({"茶杯", "雨伞", "毛巾", "5% 'x'"}); }
    QString party() { return one_of({"甲", "乙", "丙", "O'Neil"}); }
    QString attribute() { return one_of({"", "/", "白"}); }

    QString any_kind() {
        const QString types = books::kinds()[below(std::ssize(books::kinds()))].types;
        return types == books::opening_cash || below(3) == 0 ? books::sale : types;
    }

    void change(books::Document document) {
        document.rq = Moment(QDate(2024, 1, 1).addDays(below(60)));
        document.khmc = party();
        document.amount = figure();
        document.paid = figure();
        if (!document.lines.empty()) document.lines.erase(document.lines.begin());
        // A changed document has just lost its first line and gains one to four here, so a kind
        // with lines ends with at least one.
        for (int more = books::kind(document.types).has_lines() ? 1 + below(4) : 0; more > 0; --more)
            document.lines.push_back({.spmc = goods(),
                                      .spys = attribute(),
                                      .mdmc = one_of({"仓库", "门市"}),
                                      .quantity = figure(),
                                      .price = figure(),
                                      .unit_cost = figure()});
        books::save(db_, document);
    }

    void rename_goods() {
        const QString old_name = goods();
        const books::GoodsCopy renamed{.spmc = goods(), .spys = attribute()};
        // The new name may equal the old one or one already in the catalogue, so the insert can
        // make a duplicate for the merge to remove. One unit of work holds all three steps, so
        // that a kill between them leaves no half-done rename.
        UnitOfWork unit(db_);
        books::carry_goods_into_documents(db_, old_name, renamed);
        db_.execute("INSERT INTO goods (spmc) VALUES (?)", {renamed.spmc});
        books::merge_duplicate_goods(db_);
        unit.commit();
    }

    void rename_party() {
        const QString old_name = party();
        books::rename_party_in_documents(db_, old_name, party());
    }

    Transaction& db_;
    // Every choice draws from here, so one draw more, or another order of draws, changes what a
    // seed does.
    std::mt19937 dice_;
};

QStringList rows_of(Transaction& db, const std::string& sql) {
    QStringList rows;
    for (Cursor row = db.query(sql); row.next();) {
        QStringList values;
        for (int column = 0; column < row.column_count(); ++column) values += row.text(column);
        rows += values.join(u'|');
    }
    return rows;
}

// Each party's two balances and the till, recounted from the documents by the signs of their kinds, so
// that neither the view that the reports read nor the table of kinds in the file takes part.
QStringList recounted_balances(Transaction& db) {
    std::map<QString, std::pair<Decimal, Decimal>> owed;
    Decimal till;
    for (const QString& bh : db.texts("SELECT bh FROM document")) {
        const books::Document document = books::load(db, bh).value();
        const books::Kind& kind = books::kind(document.types);
        till += kind.cash * document.paid;
        if (document.types == books::opening_cash) till += document.amount;
        const Decimal charged = kind.charge * document.amount;
        // With charge 1 and cash 1, an amount of 100 with 30 paid leaves 70 receivable. On the
        // payable side cash enters with the opposite sign, so charge 1 and cash -1 leave 70 as
        // well.
        if (kind.side == books::Account::Receivable)
            owed[document.khmc].first += charged - kind.cash * document.paid;
        if (kind.side == books::Account::Payable)
            owed[document.khmc].second += charged + kind.cash * document.paid;
    }
    QStringList rows = {"till|" + till.to_string()};
    for (const auto& [khmc, balances] : owed)
        rows += khmc + u'|' + balances.first.to_string() + u'|' + balances.second.to_string();
    return rows;
}

// The same figures as the balances and the business summary report them.
QStringList reported_balances(Transaction& db) {
    const Period all_time = Period::all_time();
    QStringList rows;
    for (const books::SummaryFigure& figure :
         books::business_summary(db, Period::days({2024, 3, 1}, {2024, 3, 31})))
        if (figure.number == 15) rows += "till|" + figure.all_time.to_string();
    std::map<QString, QString> sorted;
    // This one query gives both balances: `own` is the receivable, `other` the payable, as in the
    // recount's pair.
    for (const books::Balance& balance : books::balances(db, books::Account::Receivable, all_time))
        sorted[balance.khmc] =
            balance.khmc + u'|' + balance.own.to_string() + u'|' + balance.other.to_string();
    for (const auto& [khmc, row] : sorted) rows += row;
    return rows;
}

}  // namespace

void do_random_work(Transaction& db, unsigned seed) { Clerk(db, seed).work(); }

QStringList miscounted_rows(Transaction& db) {
    // `EXCEPT` compares columns by position, so these must keep the order of the stock table's.
    const std::string recounted_stock = R"(
        SELECT spmc, spbh, spys, ggxh, mdmc, sum(stock * quantity), sum(stock * cost), count(*)
        FROM document_line JOIN document USING (bh) JOIN document_kind USING (types) GROUP BY 1, 2, 3, 4, 5)";
    const QStringList reported = reported_balances(db), recounted = recounted_balances(db);
    QStringList miscounted;
    for (const QString& row : reported)
        if (!recounted.contains(row)) miscounted += "reported " + row;
    for (const QString& row : recounted)
        if (!reported.contains(row)) miscounted += "recounted " + row;
    // Stock is compared both ways: first for rows that are wrong or left over, then for missing
    // ones. The left join lets lines without a document show up. Line amounts round to cents: 1.5
    // at 3.3333 is 15000 * 33333 + 500000 = 500495000, which gives 500, then 50000, or 5.00.
    return miscounted + rows_of(db, "SELECT * FROM stock EXCEPT " + recounted_stock) +
           rows_of(db, recounted_stock + " EXCEPT SELECT * FROM stock") + rows_of(db, R"(
               SELECT * FROM document JOIN document_kind USING (types)
               WHERE (total_quantity, total_cost, amount * (stock <> 0)) IS NOT (
                   SELECT coalesce(sum(quantity), 0), coalesce(sum(cost), 0), coalesce(sum(amount), 0)
                   FROM document_line WHERE bh = document.bh))") +
           rows_of(db, R"(
               SELECT * FROM document_line LEFT JOIN document USING (bh)
               WHERE types IS NULL OR (line_types, line_rq) IS NOT (types, rq)
                  OR document_line.amount <> (quantity * price + 500000) / 1000000 * 100
                  OR cost <> (quantity * unit_cost + 500000) / 1000000 * 100)");
}

QStringList whole_contents(Transaction& db) {
    QStringList rows = db.texts("PRAGMA integrity_check");
    // `NOT INDEXED` makes SQLite read the table itself, not an index that holds the same columns,
    // and keeps the rows in table order, which matters when two lists are compared.
    for (const std::string table : {"document", "document_line", "document_counter", "stock", "goods"})
        rows += rows_of(db, "SELECT * FROM " + table + " NOT INDEXED");
    return rows;
}

}  // namespace ledgerbox
