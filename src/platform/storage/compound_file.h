#pragma once

#include <QSaveFile>

namespace ledgerbox {

// Writes a compound file (Compound File Binary format, version 3) that holds one stream.
//
// The file appears whole, on commit(), or not at all: until then the bytes go to a temporary file beside
// it, and whatever was at the path stays as it is.
class CompoundFile {
public:
    // The format allows a stream's name 31 characters; a longer one is cut.
    CompoundFile(const QString& path, const QString& stream_name);

    [[nodiscard]] bool open();
    // Appends to the stream. Once a write has failed, so does everything after it.
    [[nodiscard]] bool write(QByteArrayView bytes);
    [[nodiscard]] bool commit();

private:
    bool put(QByteArrayView bytes);

    QSaveFile file_;
    QString stream_name_;
    qint64 stream_size_ = 0;
    bool sound_ = false;
};

}  // namespace ledgerbox
