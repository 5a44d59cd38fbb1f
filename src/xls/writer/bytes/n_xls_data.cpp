/*
 * Fills the last chunk to its capacity before opening another, so no string ever has to
 * reallocate, and hands the chunks to the file in the order they were filled.
 */
#include "xls/writer/bytes/n_xls_data.h"

#include "platform/storage/compound_file.h"
#include "xls/writer/bytes/arena.h"

namespace ledgerbox::xls {

// Small chunks, until the stream proves long. A string takes one byte more than it holds.
void n_xls_data::of_new_chunk() {
    constexpr std::size_t small_chunk_size = 60 * 1024;
    const std::size_t size = size_ < qint64(huge_page_size / 4) ? small_chunk_size : huge_page_size;
    // With the byte for the terminator, a large chunk asks for exactly huge_page_size, the least
    // that gets huge pages.
    chunks_.emplace_back(huge_pages()).reserve(size - 1);
}

void n_xls_data::of_append_data(QByteArrayView data) {
    size_ += data.size();
    while (!data.isEmpty()) {
        if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) of_new_chunk();
        Chunk& chunk = chunks_.back();
        const qsizetype fitting = std::min<qsizetype>(data.size(), chunk.capacity() - chunk.size());
        chunk.append(data.data(), fitting);
        data = data.sliced(fitting);
    }
}

int n_xls_data::of_write_to(CompoundFile& file) {
    // The chunks are gone even after a failed write, while size() keeps its value.
    for (const Chunk& chunk : std::exchange(chunks_, {}))
        if (!file.write(chunk)) return -1;
    return 1;
}

}  // namespace ledgerbox::xls
