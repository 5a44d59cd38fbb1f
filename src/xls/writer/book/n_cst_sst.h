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

    // The SST record and its CONTINUE records, to be written at `offset` in the stream.
    QByteArray of_get_sst(quint32 offset);
    // The index into what of_get_sst() last returned.
    Record of_get_extsst() const;

private:
    struct Bucket {
        quint32 stream_position;
        quint16 record_offset;
    };

    qsizetype bucket_size() const;

    n_cst_hash_long positions_;
    std::vector<const QString*> strings_;  // the keys of positions_
    quint32 total_ = 0;
    std::vector<Bucket> buckets_;
};

}  // namespace ledgerbox::xls
