#pragma once

#include "books/kinds.h"
#include "platform/database/transaction.h"
#include "platform/list/list_definition.h"

// One party's business on one account. Figures are signed as they act on that account: a return is a
// negative charge, a refund or a loan a negative payment, and the balance moves by charged less paid.
namespace ledgerbox::books {

struct LedgerScope {
    Account account;
    QString khmc;
    Period period = Period::all_time();
    QString operator_name;  // empty means all

    Arguments arguments() const;
};

// The documents in time order. Retrieved with LedgerScope::arguments().
ListDefinition ledger_documents(Account account);

// A goods line, or what a document does besides its lines.
struct StatementEntry {
    Moment rq;
    QString bh;
    QString types;
    QString subject;  // the goods, or what the money was for
    QString unit;
    std::optional<Decimal> quantity, price;
    Decimal charged, paid;
};

struct Statement {
    Decimal brought_forward;
    std::vector<StatementEntry> entries;

    Decimal closing_balance() const;
};

// It closes on the party's balance at the end of the period.
Statement statement_of_account(Transaction& db, const LedgerScope& scope);

// Whatever the directory has of it; empty texts for the rest.
struct PartyContact {
    QString linkman, tel, address;
};
PartyContact party_contact(Transaction& db, const QString& khmc);

}  // namespace ledgerbox::books
