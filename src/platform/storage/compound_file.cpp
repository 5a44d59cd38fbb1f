#include "platform/storage/compound_file.h"

#include <unistd.h>

#include <QDataStream>
#include <cerrno>

namespace ledgerbox {
namespace {

constexpr quint32 sector_size = 512;
constexpr quint32 mini_sector_size = 64;
constexpr quint32 mini_stream_cutoff = 4096;
constexpr quint32 links_per_sector = sector_size / 4;
constexpr quint32 header_difat_links = 109;
constexpr qint64 max_stream_size = 0x80000000;
constexpr int max_name_length = 31;

constexpr quint32 difat_mark = 0xFFFFFFFC;
constexpr quint32 fat_mark = 0xFFFFFFFD;
constexpr quint32 end_of_chain = 0xFFFFFFFE;
constexpr quint32 none = 0xFFFFFFFF;

quint32 units_for(quint32 count, quint32 per_unit) { return (count + per_unit - 1) / per_unit; }

// Consecutive sectors.
struct Run {
    quint32 first = 0;
    quint32 count = 0;

    quint32 end() const { return first + count; }
    quint32 start() const { return count > 0 ? first : end_of_chain; }
    quint32 at(quint32 index) const { return index < count ? first + index : none; }
    quint32 after(quint32 index) const { return index + 1 < count ? first + index + 1 : end_of_chain; }
};

// Where everything lies. The stream's bytes come first, so they can be written before their size is known.
// A short stream must live in the mini stream, but as its only tenant it has the very same place.
struct Layout {
    explicit Layout(quint32 size) : stream_size(size) {
        mini = {0, size < mini_stream_cutoff ? units_for(size, mini_sector_size) : 0};
        data = {0, units_for(size, sector_size)};
        mini_fat = {data.end(), units_for(mini.count, links_per_sector)};
        directory = {mini_fat.end(), 1};
        // The FAT also lists its own sectors and the DIFAT's, so it grows until it covers them too.
        fat = {directory.end(), 0};
        do {
            ++fat.count;
            const quint32 beyond_header = fat.count - std::min(fat.count, header_difat_links);
            difat = {fat.end(), units_for(beyond_header, links_per_sector - 1)};
        } while (fat.count * links_per_sector < difat.end());
    }

    quint32 stream_size;
    Run mini, data, mini_fat, directory, fat, difat;
};

struct Entry {
    enum Type : quint8 { unused = 0, stream = 2, root = 5 };

    QString name;
    Type type = unused;
    quint32 child = none;
    quint32 start = 0;
    quint32 size = 0;
};

class Bytes {
public:
    Bytes() { out_.setByteOrder(QDataStream::LittleEndian); }

    template <typename Number>
    void put(std::initializer_list<Number> values) {
        for (Number value : values) out_ << value;
    }
    void zeros(quint32 count) {
        while (count-- > 0) out_ << quint8(0);
    }
    void links(quint32 count, quint32 value) {
        while (count-- > 0) out_ << value;
    }
    void chain(Run run) {
        for (quint32 i = 0; i < run.count; ++i) out_ << run.after(i);
    }
    void addresses(Run run, quint32 from, quint32 count) {
        for (quint32 i = 0; i < count; ++i) out_ << run.at(from + i);
    }
    void entry(const Entry& entry) {
        const bool used = entry.type != Entry::unused;
        for (QChar c : entry.name) out_ << quint16(c.unicode());
        zeros(2 * (max_name_length + 1 - entry.name.size()));
        put<quint16>({quint16(used ? 2 * (entry.name.size() + 1) : 0)});
        put<quint8>({entry.type, used});  // type, and black in the red-black tree
        put<quint32>({none, none, entry.child});
        zeros(36);  // class, state and times
        put<quint32>({entry.start, entry.size, 0});
    }
    const QByteArray& all() const { return bytes_; }

private:
    QByteArray bytes_;
    QDataStream out_{&bytes_, QIODevice::WriteOnly};
};

QByteArray header(const Layout& layout) {
    Bytes out;
    out.put<quint32>({0xE011CFD0, 0xE11AB1A1});
    out.zeros(16);
    out.put<quint16>({0x003E, 3, 0xFFFE, 9, 6});  // version, byte order, both sector sizes as powers of two
    out.zeros(10);
    out.put<quint32>({layout.fat.count, layout.directory.first, 0, mini_stream_cutoff});
    for (Run run : {layout.mini_fat, layout.difat}) out.put<quint32>({run.start(), run.count});
    out.addresses(layout.fat, 0, header_difat_links);
    return out.all();
}

// Everything that follows the stream's last byte.
QByteArray tables(const Layout& layout, const QString& stream_name) {
    Bytes out;
    out.zeros(layout.data.count * sector_size - layout.stream_size);

    out.chain(layout.mini);
    out.links(layout.mini_fat.count * links_per_sector - layout.mini.count, none);

    out.entry({"Root Entry", Entry::root, 1, layout.mini.start(), layout.mini.count * mini_sector_size});
    out.entry({stream_name, Entry::stream, none, layout.data.start(), layout.stream_size});
    out.entry({});
    out.entry({});

    for (Run run : {layout.data, layout.mini_fat, layout.directory}) out.chain(run);
    out.links(layout.fat.count, fat_mark);
    out.links(layout.difat.count, difat_mark);
    out.links(layout.fat.count * links_per_sector - layout.difat.end(), none);

    for (quint32 i = 0; i < layout.difat.count; ++i) {
        out.addresses(layout.fat, header_difat_links + i * (links_per_sector - 1), links_per_sector - 1);
        out.put({layout.difat.after(i)});
    }
    return out.all();
}

// QSaveFile::commit() flushes and syncs too, but overlooks a failure of either, and a memory stick or a
// network folder may report a lost write no sooner. EINVAL is a file system that has nothing to sync.
bool reaches_disk(QSaveFile& file) {
    return file.flush() && (::fsync(file.handle()) == 0 || errno == EINVAL);
}

}  // namespace

CompoundFile::CompoundFile(const QString& path, const QString& stream_name)
    : file_(path), stream_name_(stream_name.left(max_name_length)) {}

bool CompoundFile::open() {
    sound_ = file_.open(QIODevice::WriteOnly);
    return put(QByteArray(sector_size, '\0'));  // room for the header
}

bool CompoundFile::write(QByteArrayView bytes) {
    stream_size_ += bytes.size();
    sound_ = sound_ && stream_size_ <= max_stream_size;
    return put(bytes);
}

bool CompoundFile::commit() {
    if (!sound_) return false;
    const Layout layout(stream_size_);
    const bool whole =
        put(tables(layout, stream_name_)) && file_.seek(0) && put(header(layout)) && reaches_disk(file_);
    sound_ = false;
    return whole && file_.commit();
}

bool CompoundFile::put(QByteArrayView bytes) {
    sound_ = sound_ && file_.write(bytes.data(), bytes.size()) == bytes.size();
    return sound_;
}

}  // namespace ledgerbox
