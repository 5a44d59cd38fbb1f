#include "platform/database/stray_journal.h"

#include <QFile>
#include <QtEndian>

#include "platform/value/failure.h"

namespace ledgerbox {
namespace {

// Places in the header of a database, and of a journal, by SQLite's file format.
constexpr qsizetype commit_count_at = 24, page_count_at = 28, header_size = 32;
constexpr qsizetype former_page_count_at = 16;

quint32 field(QByteArrayView bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.data() + at); }

// A journal describes its file as it was: the length, and from the start of a commit also the first page.
bool describes(const QByteArray& journal, QByteArrayView header) {
    constexpr qsizetype page_number_size = 4;
    const qsizetype record = journal.indexOf(QByteArrayView("\0\0\0\1SQLite format 3\0", 20));
    const QByteArray first_page =
        record < 0 ? QByteArray() : journal.mid(record + page_number_size, header_size);
    return field(journal, former_page_count_at) == field(header, page_count_at) &&
           (first_page.size() < header_size || first_page == header);
}

QByteArray read(const QString& path, qint64 most) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.read(std::min(most, file.size())) : QByteArray();
}

}  // namespace

void set_aside_stray_journal(const QString& path) {
    const QString journal_path = path + "-journal", aside = journal_path + ".stray";
    if (!QFile::exists(journal_path)) return;
    // A backup is written by one commit. Once a second has touched the header, the journal is the file's own.
    const QByteArray header = read(path, header_size);
    if (header.size() < header_size || field(header, commit_count_at) != 1) return;
    const QByteArray journal = read(journal_path, std::numeric_limits<qint64>::max());
    if (journal.size() < header_size || describes(journal, header)) return;

    QFile::remove(aside);
    if (!QFile::rename(journal_path, aside)) throw Failure("请先移走旧账套留下的文件 " + journal_path);
}

}  // namespace ledgerbox
