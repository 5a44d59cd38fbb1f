/*
 * Gives the four goods kinds fixed wordings and derives those of other kinds from the direction of
 * their cash.
 */
#include "finance/documents/wording.h"

#include "books/kinds.h"

namespace ledgerbox {

Wording wording(const QString& types) {
    if (types == books::sale) return {"销售单", "客户", "应收金额", "实收金额", "本单欠款"};
    if (types == books::purchase) return {"进货单", "供货商", "应付金额", "实付金额", "本单欠款"};
    if (types == books::customer_return) return {"销售退货单", "客户", "应退金额", "实退金额", "未退金额"};
    if (types == books::supplier_return) return {"进货退货单", "供货商", "应退金额", "实退金额", "未退金额"};
    // Positive means money coming in, negative money going out, and zero a kind that is neither.
    const int cash = books::kind(types).cash;
    if (cash == 0) return {types, "往来单位", "合计金额", "已结金额", "未结金额"};
    return {cash > 0 ? "现金收入单" : "现金支出单", "往来单位", "金额", cash > 0 ? "实收金额" : "实付金额",
            "本单欠款"};
}

}  // namespace ledgerbox
