/*
 * Builds the definitions of lists that mix documents of different kinds. One helper supplies the
 * shared columns, the half-open period and the order, and the lists of single documents add their
 * figures and a condition to it. Whether money came in or went out follows the sign of `cash` in
 * document_kind, except in the list by items, where the caller's choice of kinds decides. Nothing
 * is read here: the queries run when a list is retrieved with its arguments.
 */
#include "books/reports/journal.h"

#include "books/kinds.h"

namespace ledgerbox::books {
namespace {

// `figures` selects what `figure_columns` show, between the columns that every such list has.
ListDefinition document_list(const std::string& figures, const std::vector<Column>& figure_columns,
                             const std::string& condition = "TRUE") {
    std::vector<Column> columns = {moment_column("rq", "日期"), text_column("bh", "单据编号", 110),
                                   text_column("types", "单据类型", 90),
                                   text_column("khmc", "往来单位", 180)};
    columns.insert(columns.end(), figure_columns.begin(), figure_columns.end());
    columns.insert(columns.end(), {text_column("empname", "操作员", 90), text_column("demo", "备注", 120)});
    // The left join keeps a document whose `types` has no row in document_kind. Its `cash` is then
    // NULL, which the iif conditions take as false, so it is listed without cash figures.
    return {
        .title = "单据流水账",
        .query = "SELECT rq, bh, types, khmc, empname, demo, amount, " + figures +
                 " FROM document LEFT JOIN document_kind USING (types)"
                 " WHERE rq >= ?1 AND rq < ?2 AND " +
                 condition + " ORDER BY rq, bh",
        .columns = std::move(columns),
        .texts = {{scope_text}},
    };
}

// Amounts of different kinds add up to nothing meaningful, so only the cash is totalled.
ListDefinition mixed_documents(const std::string& condition = "TRUE") {
    // With `cash` above 0, an amount of 100 and 60 paid give 60 in `cash_in`, nothing in
    // `cash_out` and 40 in `unpaid`. A document paid in full gets NULL there, not 0, and a kind
    // without cash leaves all three empty.
    return document_list(
        "iif(cash > 0, paid, NULL) AS cash_in, iif(cash < 0, paid, NULL) AS cash_out,"
        " iif(cash <> 0, nullif(amount - paid, 0), NULL) AS unpaid",
        {money_column("amount", "单据金额", 100), money_column("cash_in", "实收现金", 100).totalled(),
         money_column("cash_out", "实付现金", 100).totalled(), money_column("unpaid", "本单赊欠", 100)},
        condition);
}

}  // namespace

QStringList income_items() {
    return {"借入款项", "收回欠款", "其他收入", "营业收入", sale, supplier_return, "预收款项"};
}

QStringList expense_items() {
    return {"营业费用", "其他费用", "支付欠款", "借出款项", purchase, customer_return, "预付款项"};
}

ListDefinition journal_documents() { return mixed_documents(); }

ListDefinition journal_parties() {
    Column party = text_column("khmc", "客户名称", 280);
    // Only the display changes: the row keeps its empty name, and that, not the label, is what
    // journal_of_party has to be given to find these documents.
    party.code_table = {{"", party_label("")}};
    return {
        .title = "往来单位单据汇总",
        .query = R"(
            SELECT khmc, count(*) AS djsl,
                   sum(iif(cash > 0, amount, 0)) AS income, sum(iif(cash > 0, paid, 0)) AS cash_in,
                   sum(iif(cash < 0, amount, 0)) AS outlay, sum(iif(cash < 0, paid, 0)) AS cash_out
            FROM document LEFT JOIN document_kind USING (types)
            WHERE rq >= ?1 AND rq < ?2 GROUP BY khmc)",
        .columns = {party, integer_column("djsl", "单据数", 80).totalled(),
                    money_column("income", "收入金额").totalled(),
                    money_column("cash_in", "实收现金").totalled(),
                    money_column("outlay", "支出金额").totalled(),
                    money_column("cash_out", "实付现金").totalled()},
        .sort = "khmc A",
    };
}

ListDefinition journal_of_party() { return mixed_documents("khmc = ?3"); }

ListDefinition journal_of_items() {
    // json_each unpacks the third argument, so one placeholder takes any number of kinds, and an
    // empty array lists nothing. Both amount columns are computed from the same hidden `amount`.
    return document_list(
        "paid, amount - paid AS unpaid",
        {hidden_column("amount", Type::Number),
         money_column("compute_2", "收入金额").computed("amount").totalled(),
         money_column("compute_3", "支出金额").computed("amount").totalled(),
         money_column("paid", "现金结算").totalled(), money_column("unpaid", "本单赊欠").totalled()},
        "types IN (SELECT value FROM json_each(?3))");
}

QString party_label(const QString& khmc) { return khmc.isEmpty() ? "（未填名称）" : khmc; }

}  // namespace ledgerbox::books
