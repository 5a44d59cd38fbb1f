/*
 * Puts together the monthly summary from sums of the postings. movements() is run for this month,
 * the last one, the time after this month and all time; the cash sections then pick their kinds
 * out of these sums. Cash in hand is derived from the all-time sum by taking off later movements,
 * and the account changes are passed on as they are.
 */
#include "books/reports/business_summary.h"

#include <QHash>

#include "books/kinds.h"

namespace ledgerbox::books {
namespace {

// What the documents of a period did. The opening cash is no movement: it counts whatever its date.
struct Movements {
    // Holds the opening cash too, under its own kind; only the sum below keeps it apart.
    QHash<QString, Decimal> cash_by_kind;
    Decimal cash, opening_cash, receivables, payables;
};

Movements movements(Transaction& db, Period period) {
    Movements moved;
    for (Cursor row = db.query(R"(
            SELECT types, sum(cash_change), sum(receivable_change), sum(payable_change) FROM posting
            WHERE rq >= ?1 AND rq < ?2 GROUP BY types)",
                               {period.start, period.end});
         row.next();) {
        moved.cash_by_kind[row.text(0)] = row.number(1);
        (row.text(0) == opening_cash ? moved.opening_cash : moved.cash) += row.number(1);
        moved.receivables += row.number(2);
        moved.payables += row.number(3);
    }
    return moved;
}

struct CashItem {
    int number;
    QString caption;
    QStringList kinds;
};

struct CashSection {
    QString name;
    int sign;  // outlay is shown as a positive figure
    std::vector<CashItem> items;
    int total_number;
    QString total_caption;
};

// The numbers are labels and not positions: the total 6 comes after item 7, because borrowed money
// is part of the income it adds up.
const CashSection cash_sections[] = {
    {"现金收入",
     +1,
     {{1, "销售收款（已减退款）", {sale, customer_return}},
      {2, "营业收入", {"营业收入"}},
      {3, "其他收入", {"其他收入"}},
      {4, "收回欠款", {"收回欠款"}},
      {5, "预收款项", {"预收款项"}},
      {7, "借入款项", {"借入款项"}}},
     6,
     "收入合计"},
    {"现金支出",
     -1,
     {{8, "进货付款（已减退款）", {purchase, supplier_return}},
      {9, "营业费用", {"营业费用"}},
      {10, "其他费用", {"其他费用"}},
      {11, "支付欠款", {"支付欠款"}},
      {12, "预付款项", {"预付款项"}},
      {13, "借出款项", {"借出款项"}}},
     14,
     "支出合计"},
};

}  // namespace

std::vector<SummaryFigure> business_summary(Transaction& db, Period month) {
    const Movements this_month = movements(db, month);
    // Starts on the first day of the month before: for March 2024 it runs from 1 February up to,
    // but not including, 1 March.
    const Movements last_month = movements(db, {Moment(month.first_day().addMonths(-1)), month.start});
    const Movements later = movements(db, {month.end, Period::all_time().end});
    const Movements all_time = movements(db, Period::all_time());

    std::vector<SummaryFigure> figures;
    for (const CashSection& section : cash_sections) {
        const auto figure = [&](const CashItem& item, bool is_total) {
            const auto cash = [&](const Movements& moved) {
                Decimal sum;
                // A kind without postings in the period gives a zero Decimal.
                for (const QString& types : item.kinds) sum += moved.cash_by_kind.value(types);
                // Purchases paid with 500 and refunds of 60 sum to -440, which the outlay section
                // shows as 440.
                return section.sign * sum;
            };
            return SummaryFigure{item.number,      section.name,     item.caption,  is_total,
                                 cash(this_month), cash(last_month), cash(all_time)};
        };
        // The total collects the kinds of its items and goes through the same lambda, so it cannot
        // differ from their sum.
        CashItem total{section.total_number, section.total_caption};
        for (const CashItem& item : section.items) {
            figures.push_back(figure(item, false));
            total.kinds += item.kinds;
        }
        figures.push_back(figure(total, true));
    }

    // Counted back from the end, so that the books are read through only once.
    const Decimal cash = all_time.opening_cash + all_time.cash;
    // With 1500 in all, 200 of it moved later and 50 this month, the month ends with 1300 and the
    // last one ended with 1250. The opening cash is in all three, since later.cash leaves it out.
    figures.push_back(
        {15, "现金结存", "期末现金", true, cash - later.cash, cash - later.cash - this_month.cash, cash});
    figures.push_back({16, "往来款项", "应收款增减", false, this_month.receivables, last_month.receivables,
                       all_time.receivables});
    figures.push_back(
        {17, "往来款项", "应付款增减", false, this_month.payables, last_month.payables, all_time.payables});
    return figures;
}

}  // namespace ledgerbox::books
