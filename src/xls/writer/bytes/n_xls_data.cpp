#include "xls/writer/bytes/n_xls_data.h"

#include "platform/storage/compound_file.h"

namespace ledgerbox::xls {

constexpr qsizetype chunk_size = 60 * 1024;

void n_xls_data::of_new_chunk() { chunks_.emplace_back().reserve(chunk_size); }

void n_xls_data::of_append_data(QByteArrayView data) {
    size_ += data.size();
    while (!data.isEmpty()) {
        if (chunks_.empty() || chunks_.back().size() == chunk_size) of_new_chunk();
        const qsizetype fitting = std::min(data.size(), chunk_size - chunks_.back().size());
        chunks_.back().append(data.first(fitting));
        data = data.sliced(fitting);
    }
}

int n_xls_data::of_write_to(CompoundFile& file) {
    for (const QByteArray& chunk : std::exchange(chunks_, {}))
        if (!file.write(chunk)) return -1;
    return 1;
}

}  // namespace ledgerbox::xls
