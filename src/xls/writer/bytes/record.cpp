/*
 * Writes records to the stream, splitting those over the limit, and builds the BOF record that
 * opens a substream.
 */
#include "xls/writer/bytes/record.h"

namespace ledgerbox::xls {

// The record must be at least record_limit long. One of 10000 bytes gives a first piece of 8224
// and a CONTINUE record with the other 1776.
QByteArray of_add_continue(const Record& record) {
    QByteArray pieces = record.bytes().first(Record::record_limit).toByteArray();
    // The copied header still tells the whole record's length, so it is set to what this piece
    // holds, 8220.
    qToLittleEndian<quint16>(Record::record_limit - Record::header_size, pieces.data() + 2);
    for (QByteArrayView rest = record.bytes().sliced(Record::record_limit); !rest.isEmpty();) {
        const qsizetype length = std::min(rest.size(), Record::record_limit);
        pieces.append(Record(RecordId::continuation).put(rest.first(length)).bytes());
        rest = rest.sliced(length);
    }
    return pieces;
}

n_xls_data& operator<<(n_xls_data& out, const Record& record) {
    if (record.size() > Record::record_limit)
        out.of_append_data(of_add_continue(record));
    else
        out.of_append_data(record.bytes());
    return out;
}

void of_store_bof(n_xls_data& out, Substream type) {
    constexpr int biff_version = 0x0600, build = 6319, build_year = 1997;
    constexpr int history_flags = 0x4041, lowest_version = 0x0106;
    out << Record(RecordId::bof)
               .u16(biff_version, quint16(type), build, build_year)
               .u32(history_flags, lowest_version);
}

}  // namespace ledgerbox::xls
