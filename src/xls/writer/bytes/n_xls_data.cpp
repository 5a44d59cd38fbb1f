#include "xls/writer/bytes/n_xls_data.h"

#include "platform/storage/compound_file.h"

namespace ledgerbox::xls {

constexpr qsizetype chunk_size = 60 * 1024;

void n_xls_data::of_new_chunk() { chunks_.emplace_back().reserve(chunk_size); }

void n_xls_data::of_append_data(QByteArrayView data) {
    size_ += data.size();
    while (!data.isEmpty()) {
        if (chunks_.empty() || std::ssize(chunks_.back()) == chunk_size) of_new_chunk();
        const qsizetype fitting = std::min<qsizetype>(data.size(), chunk_size - chunks_.back().size());
        chunks_.back().append(data.data(), fitting);
        data = data.sliced(fitting);
    }
}

int n_xls_data::of_write_to(CompoundFile& file) {
    for (const std::string& chunk : std::exchange(chunks_, {}))
        if (!file.write(chunk)) return -1;
    return 1;
}

}  // namespace ledgerbox::xls
