/*
 * Works out what one party owes or is owed on one account, as a list of documents and as a
 * statement. Both read the same `ledger` table expression, which selects the documents and gives
 * charges and payments their signs, so their figures agree. A statement starts from the balance
 * before the period, splits each document into its goods lines and whatever they leave over, and
 * closes by adding charged less paid for each entry.
 */
#include "books/reports/ledger.h"

namespace ledgerbox::books {
namespace {

// `query` reads the scope's documents, of any date, as the table `ledger`.
std::string over_ledger(const char* query) {
    // Signs are settled here once: `charge` turns a return's amount negative, and `cash` is
    // reversed for a payable account, so that money paid out to a supplier counts as a positive
    // payment. With `cash` at -1, 80 paid on a purchase becomes +80. The parameters ?1 to ?5
    // follow the order of LedgerScope::arguments(), and `query` may use ?3 and ?4 for the period.
    return std::string(R"(
        WITH ledger AS (
            SELECT bh, types, rq, empname, demo, charge * amount AS charged,
                   iif(side = 'receivable', cash, -cash) * paid AS paid
            FROM document CROSS JOIN document_kind USING (types)
            WHERE khmc = ?1 AND side = ?2 AND (?5 = '' OR empname = ?5)) )") +
           query;
}

std::vector<StatementEntry> goods_entries(Transaction& db, const StatementEntry& document) {
    const int sign = kind(document.types).charge;
    std::vector<StatementEntry> entries;
    // A specification, colour or unit of '--' stands for none and is left out of the text. The
    // sign goes on quantity and amount but not on the price, so a return of 2 at 5 reads -2, 5,
    // -10. Payments stay with the document.
    for (Cursor line = db.query(R"(
            SELECT spmc || iif(ggxh = '--', '', ' ' || ggxh) || iif(spys = '--', '', ' ' || spys),
                   nullif(ggdw, '--'), quantity, price, amount
            FROM document_line WHERE bh = ?1 ORDER BY line)",
                                {document.bh});
         line.next();)
        entries.push_back({document.rq, document.bh, document.types, line.text(0), line.text(1),
                           sign * line.number(2), line.number(3), sign * line.number(4)});
    return entries;
}

QString cash_with_goods(Account account, Decimal paid) {
    return paid < 0 ? "随单退款" : account == Account::Receivable ? "随单收款" : "随单付款";
}

}  // namespace

Arguments LedgerScope::arguments() const {
    return {khmc, account == Account::Receivable ? "receivable" : "payable", period.start, period.end,
            operator_name};
}

ListDefinition ledger_documents(Account account) {
    const bool receivable = account == Account::Receivable;
    return {
        .query = over_ledger(R"(
            SELECT bh, types, rq, charged AS amount, paid, charged - paid AS owed, empname, demo
            FROM ledger WHERE rq >= ?3 AND rq < ?4 ORDER BY rq, bh)"),
        .columns = {moment_column("rq", "日期"), text_column("bh", "单据编号", 110),
                    text_column("types", "单据类型", 90),
                    money_column("amount", receivable ? "应收金额" : "应付金额").totalled(),
                    money_column("paid", receivable ? "已收金额" : "已付金额").totalled(),
                    money_column("owed", "欠款增减").totalled(), text_column("empname", "操作员", 90),
                    text_column("demo", "备注", 180)},
    };
}

Decimal Statement::closing_balance() const {
    Decimal balance = brought_forward;
    for (const StatementEntry& entry : entries) balance += entry.charged - entry.paid;
    return balance;
}

Statement statement_of_account(Transaction& db, const LedgerScope& scope) {
    // If the period starts after it ends, `within` finds nothing, and min stops the balance at the
    // end rather than the start, so the statement still closes on the balance at the period's end.
    const std::string earlier = over_ledger("SELECT sum(charged - paid) FROM ledger WHERE rq < min(?3, ?4)");
    const std::string within = over_ledger(R"(
        SELECT rq, bh, types, demo, charged, paid FROM ledger WHERE rq >= ?3 AND rq < ?4 ORDER BY rq, bh)");

    Statement statement{db.value(Type::Number, earlier, scope.arguments()).number()};
    for (Cursor row = db.query(within, scope.arguments()); row.next();) {
        StatementEntry document{.rq = row.moment(0),
                                .bh = row.text(1),
                                .types = row.text(2),
                                .subject = row.text(3),
                                .charged = row.number(4),
                                .paid = row.number(5)};
        const std::vector<StatementEntry> goods = goods_entries(db, document);
        for (const StatementEntry& line : goods) {
            statement.entries.push_back(line);
            // What remains in `document` is the part of its charge that the lines do not explain,
            // so the entries add up to the document's own figures. A charge of 100 with lines of
            // 60 and 30 leaves 10.
            document.charged -= line.charged;
        }
        if (!goods.empty()) {
            // Lines that explain everything need no further entry. A document without lines skips
            // this test and is kept whole, with its remark as the subject.
            if (document.charged == 0 && document.paid == 0) continue;
            document.subject = cash_with_goods(scope.account, document.paid);
        }
        statement.entries.push_back(document);
    }
    return statement;
}

PartyContact party_contact(Transaction& db, const QString& khmc) {
    // Where several entries share the name, the one with the lowest id is taken.
    Cursor row = db.query("SELECT linkman, tel, address FROM party WHERE khmc = ?1 ORDER BY id", {khmc});
    return row.next() ? PartyContact{row.text(0), row.text(1), row.text(2)} : PartyContact{};
}

}  // namespace ledgerbox::books
