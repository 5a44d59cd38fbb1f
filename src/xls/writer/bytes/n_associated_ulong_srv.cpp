/*
 * Keeps numbers in a plain vector and searches it from end to end, so a lookup works before and
 * after sorting but takes time in proportion to the length.
 */
#include "xls/writer/bytes/n_associated_ulong_srv.h"

#include <algorithm>

namespace ledgerbox::xls {

int n_associated_ulong_srv::of_add(quint32 value) {
    values_.push_back(value);
    return of_count();
}

int n_associated_ulong_srv::of_find(quint32 value) const {
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? 0 : int(found - values_.begin()) + 1;
}

int n_associated_ulong_srv::of_search(quint32 floor) const {
    int found = 0;
    // Using <= lets a later equal value win: in 5, 9, 5 a floor of 4 gives position 3.
    for (int i = 0; i < of_count(); ++i)
        if (values_[i] >= floor && (found == 0 || values_[i] <= values_[found - 1])) found = i + 1;
    return found;
}

std::optional<quint32> n_associated_ulong_srv::of_get(int position) const {
    if (position < 1 || position > of_count()) return std::nullopt;
    return values_[position - 1];
}

void n_associated_ulong_srv::of_sort() {
    std::ranges::sort(values_);
    // unique() drops only neighbouring duplicates, so the sort must come first.
    values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
}

}  // namespace ledgerbox::xls
