#pragma once

#include "books/kinds.h"
#include "platform/database/transaction.h"

namespace ledgerbox::books {

struct Balance {
    QString khmc;
    Decimal own;    // on the account asked for
    Decimal other;  // the same party's, on the opposite account
};

// Every name with a movement on either account in the period. Advances count against the debt, so a
// balance can be negative. An empty operator name means all operators.
std::vector<Balance> balances(Transaction& db, Account account, Period period,
                              const QString& operator_name = {});

}  // namespace ledgerbox::books
