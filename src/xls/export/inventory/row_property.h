#pragma once

#include "platform/list/data_store.h"

namespace ledgerbox::xls {

// Nothing for a formula that is empty or cannot be understood: one bad property does not cost the export.
std::optional<Expression> compiled(const QString& formula, const DataStore& list);

// A property of a layout, with its expression compiled. Where that gives nothing, the constant stands.
template <class T>
class RowProperty {
public:
    RowProperty(const Property<T>& property, const DataStore& list)
        : constant_(property.constant), expression_(compiled(property.expression, list)) {}

    T at(int row) const {
        if (!expression_) return constant_;
        const Value value = (*expression_)(row);
        if (value.is_null()) return constant_;
        if constexpr (std::is_same_v<T, QString>)
            return value.text();
        else
            return T(value.integer());
    }

private:
    T constant_;
    std::optional<Expression> expression_;
};

}  // namespace ledgerbox::xls
