#pragma once

#include "platform/value/decimal.h"

namespace ledgerbox {

// Far beyond any shop's figures, and small enough that two of them can be multiplied.
inline constexpr Decimal largest_typed_number = 9'999'999'999;

// What is wrong with a typed figure, to be said after the field's name: "“进货价”不能为负数!". Null if
// nothing is.
inline const char* typed_figure_fault(Decimal figure, bool may_be_negative) {
    if (figure < 0 && !may_be_negative) return "不能为负数!";
    if (figure.abs() > largest_typed_number) return "的数值太大!";
    return nullptr;
}

// In characters. A page pasted by mistake would be more than SQLite takes as a search pattern.
inline constexpr int longest_typed_text = 2000;

}  // namespace ledgerbox
