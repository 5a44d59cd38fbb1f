#pragma once

#include <QHash>
#include <span>
#include <vector>

#include "platform/value/value.h"

namespace ledgerbox {

class Cursor;

// The items of a list at eight bytes each, so that a million rows fit in memory. Numbers and moments
// lie in the cell itself; a text lies once in a pool, however many rows repeat it.
class RecordTable {
public:
    explicit RecordTable(int width = 0) : width_(width) {}

    int size() const { return size_; }
    int append();  // a record of nulls; records count from 0
    Value get(int record, int column) const;
    void set(int record, int column, const Value& value);

    struct Target {
        int column;
        Type type;
    };
    // Appends every row of the cursor; its result column i goes to targets[i].
    void append_all(Cursor& cursor, std::span<const Target> targets);

private:
    using Cell = qint64;
    // In blocks, because one growing vector would briefly need twice the memory.
    static constexpr int records_per_block = 4096;

    Cell encoded(const Value& value);
    Cell& cell(int record, int column) {
        return blocks_[record / records_per_block][record % records_per_block * width_ + column];
    }

    int width_;
    int size_ = 0;
    std::vector<std::vector<Cell>> blocks_;
    std::vector<Value> pool_;
    QHash<QString, Cell> texts_set_;  // the pooled texts that came through set()
};

}  // namespace ledgerbox
