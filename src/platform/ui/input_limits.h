#pragma once

#include "platform/value/decimal.h"

namespace ledgerbox {

// Far beyond any shop's figures, and small enough that two of them can be multiplied.
inline constexpr Decimal largest_typed_number = 9'999'999'999;

// In characters. A page pasted by mistake would be more than SQLite takes as a search pattern.
inline constexpr int longest_typed_text = 2000;

}  // namespace ledgerbox
