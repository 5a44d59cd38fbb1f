#pragma once

#include "platform/database/transaction.h"

namespace ledgerbox::books {

struct SummaryFigure {
    int number;  // 1 to 17, as docs/books.md counts them
    QString section;
    QString caption;
    bool is_total = false;
    Decimal this_month, last_month, all_time;
};

// The business on a cash basis, in reading order: each total follows what it adds up.
// `month` is this month, whole.
std::vector<SummaryFigure> business_summary(Transaction& db, Period month);

}  // namespace ledgerbox::books
