/*
 * Collects merged ranges and refuses overlaps, keeping a bit per column for each row, so a test
 * does not slow down as ranges are added.
 */
#include "xls/writer/sheet/merge_list.h"

#include <span>

namespace ledgerbox::xls {

bool MergeList::add(const Range& range) {
    const int width = range.columns.last - range.columns.first + 1;
    // For columns 2 to 4, 256 ones shifted right by 253 leave three, which then move left by 2.
    const Columns wanted = Columns().set() >> (max_columns - width) << range.columns.first;
    if (range.rows.last >= std::ssize(taken_)) taken_.resize(range.rows.last + 1);

    const std::span rows(taken_.begin() + range.rows.first, taken_.begin() + range.rows.last + 1);
    if (std::ranges::any_of(rows, [&](const Columns& taken) { return (taken & wanted).any(); })) return false;
    for (Columns& taken : rows) taken |= wanted;
    ranges_.push_back(range);
    return true;
}

// A record each, so that none can outgrow the limit.
void MergeList::of_store_merged_cells(n_xls_data& out) const {
    for (const auto& [rows, columns] : ranges_)
        out << Record(RecordId::merged_cells).u16(1, rows.first, rows.last, columns.first, columns.last);
}

}  // namespace ledgerbox::xls
