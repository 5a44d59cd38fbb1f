#pragma once

#include "finance/dates/date_picker.h"

namespace ledgerbox {

// "2024/05/06", or "13:45:07" from a time picker; "[NONE]" for no date; "" for a style that mixes several.
QString f_getdate(uo_comctl_datetime* picker);

// Takes a date, a time, or both parted by a blank. What does not convert is 1900-01-01 or 00:00:00;
// null is "no date". True when the picker took the value.
bool f_setdate(uo_comctl_datetime& picker, const std::optional<QString>& text);

// Cuts off and gives what stands before the separator, dropping the separator's first character.
QString f_get_token(QString& text, const QString& separator);

}  // namespace ledgerbox
