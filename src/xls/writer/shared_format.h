#pragma once

#include <unordered_map>

#include "xls/writer/n_xls_format.h"

namespace ledgerbox::xls {

class n_xls_formats;
class FormatPool;

// A cell's format. It behaves as the cell's own value, but it is one pointer wide, since all equal formats
// of a workbook are one object. It is valid in that workbook only, and as long as it lives.
//
//     cell.cell_format = bold;                    // looks the value up
//     cell.cell_format = other_cell.cell_format;  // costs nothing, as does one from n_xls_workbook::share()
//     cell.cell_format.edit([](n_xls_format& format) { format.border_top = 1; });
class SharedFormat {
public:
    const n_xls_format& operator*() const { return entry_->first; }
    const n_xls_format* operator->() const { return &entry_->first; }
    bool operator==(const SharedFormat&) const = default;

    SharedFormat& operator=(const n_xls_format& format);

    // Changes this holder's format and no other's.
    void edit(std::invocable<n_xls_format&> auto&& change) {
        n_xls_format changed = **this;
        change(changed);
        *this = changed;
    }

    // Registers the format when first asked, so the steps on the way to a cell's last format take no record.
    int xf_index() const;

private:
    friend FormatPool;

    struct Use {
        FormatPool* pool;
        int xf_index = 0;
    };
    using Entry = std::pair<const n_xls_format, Use>;

    explicit SharedFormat(Entry& entry) : entry_(&entry) {}

    Entry* entry_;
};

// Holds the formats that a workbook's cells share.
class FormatPool {
public:
    explicit FormatPool(n_xls_formats& registry) : registry_(registry) {}
    FormatPool(const FormatPool&) = delete;
    FormatPool& operator=(const FormatPool&) = delete;

    SharedFormat share(const n_xls_format& format);

private:
    friend SharedFormat;

    struct Hash {
        size_t operator()(const n_xls_format& format) const { return qHash(format); }
    };

    n_xls_formats& registry_;
    std::unordered_map<n_xls_format, SharedFormat::Use, Hash> formats_;
};

}  // namespace ledgerbox::xls
