#pragma once

#include "xls/writer/bytes/hash_table.h"
#include "xls/writer/bytes/record.h"

namespace ledgerbox::xls {

// The shared string table: every text of every cell, held once.
class n_cst_sst {
public:
    static constexpr qsizetype max_text_length = 32767;

    // The text's index, counted from 0 in the order of first addition. An overlong text is cut.
    quint32 of_add_string(const QString& text);

    // The SST record, its CONTINUE records and its index, EXTSST. `out` must hold the stream from its start.
    void of_store_sst(n_xls_data& out) const;

private:
    n_cst_hash_long positions_;
    std::vector<const QString*> strings_;  // the keys of positions_
    quint32 total_ = 0;
};

}  // namespace ledgerbox::xls
