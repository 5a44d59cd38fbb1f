#pragma once

#include "platform/value/value.h"

namespace ledgerbox {

namespace formats {
inline constexpr auto money = "#,##0.00";
inline constexpr auto price = "#,##0.00##";
inline constexpr auto quantity = "#,##0.####";
inline constexpr auto percent = "0.00%";
inline constexpr auto day = "yyyy-mm-dd";
inline constexpr auto minute = "yyyy-mm-dd hh:mm";
}  // namespace formats

// A value as it is shown and printed. A format has sections parted by ";": for numbers positive,
// negative, zero and null; for other types the value and null. Numbers use 0 # , . and %, moments
// yyyy yy mm m dd d hh h ss s (mm after hours or before seconds is minutes), texts one @ a character.
// Quoted text and a character after "\" stand as they are. "" and "[General]" give the plain text.
QString formatted(const Value& value, QStringView format);

}  // namespace ledgerbox
