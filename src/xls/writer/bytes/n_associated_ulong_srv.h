#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

namespace ledgerbox::xls {

// A short list of numbers. Positions count from 1, and 0 stands for none.
class n_associated_ulong_srv {
public:
    // Returns the new value's position, which it keeps until the list is sorted.
    int of_add(quint32 value);
    // The first position that holds the value.
    int of_find(quint32 value) const;
    // The last position of the smallest value that is at least `floor`.
    int of_search(quint32 floor) const;
    std::optional<quint32> of_get(int position) const;
    int of_count() const { return int(values_.size()); }
    // Leaves each value once, in ascending order.
    void of_sort();

private:
    std::vector<quint32> values_;
};

}  // namespace ledgerbox::xls
