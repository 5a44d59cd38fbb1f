#pragma once

#include <QStringList>

namespace ledgerbox {

// Negative, zero or positive, in the order of a Chinese dictionary.
int compare_pinyin(QStringView a, QStringView b);
void sort_by_pinyin(QStringList& texts);

// "%" stands for any text and "_" for one character; case does not count.
bool is_like(QStringView text, QStringView pattern);

}  // namespace ledgerbox
