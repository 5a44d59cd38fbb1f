/*
 * Holds the fixed table of document kinds and finds a kind by its name. The signs tell how amount,
 * payment and quantities act: a sale raises the receivable, fills the till and empties the
 * shelves. The table lives as long as the program, so references to its rows stay valid.
 */
#include "books/kinds.h"

#include <algorithm>

#include "platform/value/failure.h"

namespace ledgerbox::books {

std::span<const Kind> kinds() {
    using enum Account;
    // Several kinds share a prefix, such as SR, ZC and QC, so a number alone does not tell the
    // kind. Only kinds with a stock sign have lines.
    static const Kind table[] = {
        {sale, "销", Receivable, +1, +1, -1, "XS"},
        {customer_return, "", Receivable, -1, -1, +1, "XT"},
        {"营业收入", "是", Receivable, +1, +1, 0, "SR"},
        {"其他收入", "是", Receivable, +1, +1, 0, "SR"},
        {"收回欠款", "是", Receivable, 0, +1, 0, "SR"},
        {"预收款项", "是", Receivable, 0, +1, 0, "SR"},
        {"借入款项", "是", Payable, 0, +1, 0, "SR"},
        {purchase, "购", Payable, +1, -1, +1, "JH"},
        {supplier_return, "", Payable, -1, +1, -1, "JT"},
        {"营业费用", "否", Payable, +1, -1, 0, "ZC"},
        {"其他费用", "否", Payable, +1, -1, 0, "ZC"},
        {"支付欠款", "否", Payable, 0, -1, 0, "ZC"},
        {"预付款项", "否", Payable, 0, -1, 0, "ZC"},
        {"借出款项", "否", Receivable, 0, -1, 0, "ZC"},
        {opening_receivable, "", Receivable, +1, 0, 0, "QC"},
        {opening_payable, "", Payable, +1, 0, 0, "QC"},
        {opening_stock, "", None, 0, 0, +1, "QC"},
        {opening_cash, "", None, 0, 0, 0, "QC"},
    };
    return table;
}

const Kind& kind(const QString& types) {
    const auto found = std::ranges::find(kinds(), types, &Kind::types);
    if (found == kinds().end()) throw Failure("没有这种单据：" + types);
    return *found;
}

}  // namespace ledgerbox::books
