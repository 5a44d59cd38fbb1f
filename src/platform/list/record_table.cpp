/*
 * Keeps each cell of a list as one integer, its kind in the low bits and its content above them.
 * Texts, and figures that do not fit, go into pool_, and the cell holds their index. set writes
 * single values and append_all loads a query's rows; both let equal texts share a pool entry,
 * though append_all does so column by column.
 */
#include "platform/list/record_table.h"

#include <QByteArray>
#include <QHash>

#include "platform/database/cursor.h"

namespace ledgerbox {
namespace {

// The low bits of a cell say what the rest of it holds.
enum Tag : qint64 { null_tag, number_tag, integer_tag, moment_tag, pooled_tag };
// Three bits hold the five tags. null_tag is 0, so an entry newly made in a hash of cells reads as
// null.
constexpr int tag_bits = 3;

// Shifting up and back loses the top bits of a payload outside -2^60 to 2^60 - 1, which then
// differs.
bool fits(qint64 payload) { return (payload << tag_bits >> tag_bits) == payload; }

// The integer 5 becomes 5 << 3 | 2 = 42; get takes 42 >> 3 = 5 and 42 & 7 = 2 from it.
qint64 tagged(Tag tag, qint64 payload) { return payload << tag_bits | tag; }

// The cells of the texts that one result column has given so far.
struct KnownTexts {
    QHash<QByteArray, qint64> cells;
    std::string last;
    qint64 last_cell = null_tag;
};

}  // namespace

int RecordTable::append() {
    if (size_ % records_per_block == 0) blocks_.emplace_back();
    blocks_.back().resize(blocks_.back().size() + width_, null_tag);
    return size_++;
}

Value RecordTable::get(int record, int column) const {
    const Cell held = const_cast<RecordTable*>(this)->cell(record, column);
    const qint64 payload = held >> tag_bits;
    switch (held & ((1 << tag_bits) - 1)) {
        case number_tag: return Decimal::from_stored(payload);
        case integer_tag: return payload;
        case moment_tag: return Moment::from_seconds(payload);
        case pooled_tag: return pool_[payload];
        default: return {};
    }
}

void RecordTable::set(int record, int column, const Value& value) {
    if (value.type() != Type::Text) {
        cell(record, column) = encoded(value);
        return;
    }
    Cell& known = texts_set_[value.text()];
    // A null cell means the text is new and must be pooled first.
    if (known == null_tag) known = encoded(value);
    cell(record, column) = known;
}

RecordTable::Cell RecordTable::encoded(const Value& value) {
    if (value.is_null()) return null_tag;
    if (value.type() == Type::Moment) return tagged(moment_tag, value.moment().seconds());
    if (value.type() == Type::Integer && fits(value.integer())) return tagged(integer_tag, value.integer());
    // A number goes into the cell only if its stored form is exact and fits; otherwise the pool
    // keeps the whole value.
    if (value.type() == Type::Number)
        if (const auto stored = value.number().exactly_stored(); stored && fits(*stored))
            return tagged(number_tag, *stored);
    pool_.push_back(value);
    return tagged(pooled_tag, qint64(pool_.size()) - 1);
}

void RecordTable::append_all(Cursor& cursor, std::span<const Target> targets) {
    std::vector<KnownTexts> known(targets.size());
    const auto read = [&](int source) -> Cell {
        const Type type = targets[source].type;
        if (type == Type::Text) {
            const std::string_view bytes = cursor.utf8(source);
            // A null pointer is a null value; an empty text has a pointer and is kept as a text.
            if (!bytes.data()) return null_tag;
            KnownTexts& texts = known[source];
            // Spares the hash lookup for runs of equal texts.
            if (texts.last_cell != null_tag && bytes == texts.last) return texts.last_cell;
            texts.last = bytes;
            texts.last_cell =
                texts.cells.value(QByteArray::fromRawData(bytes.data(), bytes.size()), null_tag);
            if (texts.last_cell == null_tag) {
                texts.last_cell = encoded(cursor.text(source));
                // The lookup borrowed the cursor's bytes, but a key that stays needs its own copy.
                texts.cells.insert(QByteArray(bytes.data(), bytes.size()), texts.last_cell);
            }
            return texts.last_cell;
        }
        // A zero is not taken at face value here: like a figure too large for a cell, it goes on
        // to cursor.value.
        if (type == Type::Number)
            if (const qint64 stored = cursor.integer(source); stored != 0 && fits(stored))
                return tagged(number_tag, stored);
        return encoded(cursor.value(source, type));
    };
    while (cursor.next()) {
        const int record = append();
        // Columns without a target keep the nulls that append gave them.
        for (int source = 0; source < std::ssize(targets); ++source)
            cell(record, targets[source].column) = read(source);
    }
}

}  // namespace ledgerbox
