/*
 * Finds the right and the editing window for a kind of document: the four goods kinds are matched
 * by name, all others by the document class they have in the table of kinds.
 */
#include "finance/documents/document_kinds.h"

#include <algorithm>

#include "books/kinds.h"

namespace ledgerbox {

std::optional<DocumentAccess> access_to(const QString& types) {
    using enum Right;
    if (types == books::sale) return DocumentAccess{sales_right, "w_ware_sales_modify"};
    if (types == books::purchase) return DocumentAccess{purchase_right, "w_ware_stock_modify"};
    if (types == books::customer_return)
        return DocumentAccess{customer_return_right, "w_ware_sales_reback_modify"};
    if (types == books::supplier_return)
        return DocumentAccess{supplier_return_right, "w_ware_stock_reback_modify"};
    const auto kind = std::ranges::find(books::kinds(), types, &books::Kind::types);
    if (kind == books::kinds().end()) return std::nullopt;
    const QString& document_class = kind->document_class;
    // Only two classes lead to access, one for cash income and one for cash outlay; a kind with
    // any other gets nothing.
    if (document_class == "是") return DocumentAccess{cash_income_right, "w_finance_income_modify"};
    if (document_class == "否") return DocumentAccess{cash_outlay_right, "w_finance_outlay_modify"};
    return std::nullopt;
}

}  // namespace ledgerbox
