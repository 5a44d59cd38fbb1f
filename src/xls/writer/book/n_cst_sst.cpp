#include "xls/writer/book/n_cst_sst.h"

namespace ledgerbox::xls {
namespace {

// How much of the text the record can still take, after `overhead` bytes in front of it.
QStringView fitting(QStringView text, const Record& record, qsizetype overhead) {
    return leading(text, std::max<qsizetype>(Record::record_limit - record.size() - overhead, 0) / 2);
}

}  // namespace

quint32 n_cst_sst::of_add_string(const QString& text) {
    if (text.size() > max_text_length) return of_add_string(leading(text, max_text_length).toString());
    ++total_;
    auto& entry = positions_.of_find_or_add(text);
    if (entry.value == 0) {
        strings_.push_back(&entry.key);
        entry.value = qint32(strings_.size());
    }
    return entry.value - 1;
}

void n_cst_sst::of_store_sst(n_xls_data& out) const {
    constexpr qsizetype count_size = 2, flag_size = 1;
    // About 128 buckets however many texts there are, which keeps the index within its one record.
    const size_t bucket_size = std::clamp<size_t>(strings_.size() / 128 + 1, 8, 0xFFFF);
    Record index = Record(RecordId::extsst).u16(bucket_size);
    Record record = Record(RecordId::sst).u32(total_, strings_.size());
    const auto continue_record = [&] { out << std::exchange(record, Record(RecordId::continuation)); };

    for (size_t i = 0; i < strings_.size(); ++i) {
        QStringView rest = *strings_[i];
        // A text's count and flag must share a record with its first character, which may take four bytes.
        const qsizetype first_size = rest.isEmpty() ? 0 : rest[0].isHighSurrogate() ? 4 : 2;
        if (record.size() + count_size + flag_size + first_size > Record::record_limit) continue_record();
        if (i % bucket_size == 0) index.u32(out.size() + record.size()).u16(record.size(), 0);

        record.u16(rest.size());
        while (true) {
            const QStringView piece = fitting(rest, record, flag_size);
            record.characters(piece);
            rest = rest.sliced(piece.size());
            if (rest.isEmpty()) break;
            continue_record();
        }
    }
    out << record << index;
}

}  // namespace ledgerbox::xls
