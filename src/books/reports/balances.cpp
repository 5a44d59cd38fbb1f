/*
 * Adds up, for each party, the changes on both accounts within a period that includes its start
 * but not its end.
 */
#include "books/reports/balances.h"

namespace ledgerbox::books {

std::vector<Balance> balances(Transaction& db, Account account, Period period, const QString& operator_name) {
    std::vector<Balance> found;
    for (Cursor row = db.query(R"(
            SELECT khmc, sum(receivable_change), sum(payable_change) FROM posting
            WHERE rq >= ?1 AND rq < ?2 AND (?3 = '' OR empname = ?3) AND side <> ''
            GROUP BY khmc)",
                               {period.start, period.end, operator_name});
         row.next();) {
        Balance& balance = found.emplace_back(Balance{row.text(0), row.number(1), row.number(2)});
        // The query gives the receivable first. For a party with 300 receivable and 120 payable,
        // asking for Payable makes 120 its own and 300 the other.
        if (account == Account::Payable) std::swap(balance.own, balance.other);
    }
    return found;
}

}  // namespace ledgerbox::books
