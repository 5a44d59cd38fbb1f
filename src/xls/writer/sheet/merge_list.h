#pragma once

#include <bitset>
#include <vector>

#include "xls/writer/bytes/record.h"
#include "xls/writer/range.h"

namespace ledgerbox::xls {

// The merged ranges of a sheet. Readers take overlapping ones for a damaged file.
class MergeList {
public:
    // False, and nothing added, when the range overlaps an earlier one. It must be on the sheet.
    bool add(const Range& range);
    void of_store_merged_cells(n_xls_data& out) const;

private:
    using Columns = std::bitset<max_columns>;

    std::vector<Range> ranges_;
    std::vector<Columns> taken_;  // by row
};

}  // namespace ledgerbox::xls
