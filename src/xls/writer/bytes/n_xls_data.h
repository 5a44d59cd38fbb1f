#pragma once

#include <QByteArray>
#include <memory_resource>
#include <string>
#include <vector>

namespace ledgerbox {
class CompoundFile;
}

namespace ledgerbox::xls {

// Collects the bytes of a stream in chunks, so that growing never copies what it already holds.
class n_xls_data {
public:
    void of_append_data(QByteArrayView data);
    // Writes everything and lets the chunks go. Returns -1 when the file refuses a write.
    [[nodiscard]] int of_write_to(CompoundFile& file);

    // How many bytes have been appended.
    qint64 size() const { return size_; }

private:
    void of_new_chunk();

    using Chunk = std::pmr::string;

    std::vector<Chunk> chunks_;
    qint64 size_ = 0;
};

}  // namespace ledgerbox::xls
