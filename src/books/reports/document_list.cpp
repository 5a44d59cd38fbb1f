/*
 * Defines the list of goods documents of one kind, whose query stays the same while the headings
 * follow the kind: its side of the accounts names the party, and its charge and cash choose the
 * settlement words.
 */
#include "books/reports/document_list.h"

#include "books/names.h"

namespace ledgerbox::books {

QString party_flag(const Kind& kind) { return kind.side == Account::Receivable ? customer : supplier; }

ListDefinition documents_of_kind(const Kind& kind) {
    // A negative charge wins over the direction of the cash, so a return reads 已退金额 and 未退金额
    // whichever way its money goes.
    const QString settled = kind.charge < 0 ? "退" : kind.cash > 0 ? "收" : "付";
    return {
        .query = R"(
            SELECT bh, types, rq, khmc, amount, paid, amount - paid AS unpaid, empname, demo FROM document
            WHERE types = ?1 AND rq >= ?2 AND rq < ?3 AND (?4 = '' OR khmc = ?4)
            ORDER BY rq, bh)",
        .columns = {moment_column("rq", "日期"), text_column("bh", "单据编号", 110), hidden_column("types"),
                    text_column("khmc", party_flag(kind) + "名称", 220),
                    money_column("amount", "单据金额").totalled(),
                    money_column("paid", "已" + settled + "金额").totalled(),
                    money_column("unpaid", "未" + settled + "金额").totalled(),
                    text_column("empname", "操作员", 90), text_column("demo", "备注", 180)},
    };
}

}  // namespace ledgerbox::books
