#pragma once

#include <QString>

namespace ledgerbox {

// An amount as it is written on a cheque: "1001.5" is 壹仟零壹元伍角整. A text that is no number counts
// as 0. From 1万亿 on, the operator is told and the result is empty.
QString f_numberchange(const QString& amount);

}  // namespace ledgerbox
