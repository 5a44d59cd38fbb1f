/*
 * Compiles a property's formula against a list; only a Failure is turned into nothing, other
 * exceptions pass through.
 */
#include "xls/export/inventory/row_property.h"

#include "platform/value/failure.h"

namespace ledgerbox::xls {

std::optional<Expression> compiled(const QString& formula, const DataStore& list) {
    if (formula.isEmpty()) return std::nullopt;
    try {
        return Expression(formula, list);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace ledgerbox::xls
