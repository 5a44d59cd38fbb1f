/*
 * Changes the rows in memory and later writes those changes to the table. Callers give row
 * numbers, which are turned into record numbers through the shown rows; insertions, edits and
 * deletions are remembered by record, so they hold when rows move. Saving turns them into DELETE,
 * INSERT and UPDATE statements within one unit of work, with a copy of the state kept in case it
 * is rolled back.
 */
#include "platform/list/data_store.h"

namespace ledgerbox {

int DataStore::insert_row(int before) {
    const int record = rows_.records.append();
    const int row = has_row(before) ? before : row_count() + 1;
    // Filtered rows may lie between. With order 0, 1, 2, 3 and shown 0, 3, inserting record 4
    // before row 2 gives order 0, 1, 2, 4, 3 and shown 0, 4, 3.
    const auto place =
        has_row(before) ? std::ranges::find(rows_.order, rows_.shown[row - 1]) : rows_.order.end();
    rows_.order.insert(place, record);
    rows_.shown.insert(rows_.shown.begin() + row - 1, record);
    rows_.inserted.insert(record);
    // The current row stays on its record, and in an empty list the new row becomes current.
    if (rows_.current == 0 || rows_.current >= row) ++rows_.current;
    notify(Change::RowInserted, row);
    return row;
}

void DataStore::delete_row(int row) {
    // This must come before discard_row(), which forgets the record's place and its inserted mark.
    // The record's values stay in the table of records, where save() reads the key.
    if (has_row(row) && !rows_.inserted.contains(rows_.shown[row - 1]))
        rows_.deleted.push_back(rows_.shown[row - 1]);
    discard_row(row);
}

void DataStore::discard_row(int row) {
    if (!has_row(row)) return;
    const int record = rows_.shown[row - 1];
    rows_.shown.erase(rows_.shown.begin() + row - 1);
    std::erase(rows_.order, record);
    rows_.inserted.remove(record);
    rows_.edited_columns.remove(record);
    // The row is already gone from the count. With three rows and the last one current, discarding
    // it gives 2; discarding the only row gives 0.
    if (rows_.current > row || rows_.current > row_count()) --rows_.current;
    notify(Change::RowRemoved, row);
}

void DataStore::set_item(int row, const QString& name, const Value& value) {
    const int column = column_index(name);
    if (!has_row(row)) return;
    const int record = rows_.shown[row - 1];
    const Value item = fitted(value, column);
    if (item != rows_.records.get(record, column)) {
        rows_.records.set(record, column, item);
        // The mark stays even if the old value is put back later.
        rows_.edited_columns[record].insert(column);
    }
    notify(Change::Item, row, column);
}

// A new row that nothing was written into is no change, and is not stored.
bool DataStore::has_changes() const { return !rows_.edited_columns.isEmpty() || !rows_.deleted.empty(); }

void DataStore::forget_changes() {
    // A new row still untouched keeps its mark, so that a later save inserts it and does not
    // update it.
    for (const int record : rows_.edited_columns.keys()) rows_.inserted.remove(record);
    rows_.edited_columns.clear();
    rows_.deleted.clear();
}

void DataStore::restore_on_rollback(Transaction& db) {
    // The copy is held until the outermost unit ends, and the list must live as long. Without an
    // open unit nothing is registered.
    db.on_rollback([this, before = rows_]() mutable {
        rows_ = std::move(before);
        notify(Change::Rows);
    });
}

void DataStore::save(Transaction& db) {
    UnitOfWork unit(db);
    // The unit must be open already, and no key of a new record set yet.
    restore_on_rollback(db);
    const int key = column_index(definition_.key);
    const std::string deletion =
        QString("DELETE FROM %1 WHERE %2 = ?").arg(definition_.table, definition_.key).toStdString();
    for (const int record : rows_.deleted) db.execute(deletion, {rows_.records.get(record, key)});
    for (const int record : rows_.order)
        if (rows_.edited_columns.contains(record)) write_record(db, record, rows_.inserted.contains(record));
    // If the commit then throws, the unit's destructor rolls back and the copy brings these
    // changes back.
    forget_changes();
    unit.commit();
}

// Only edited columns are written, so a save never undoes what another window did to the rest.
void DataStore::write_record(Transaction& db, int record, bool is_new) {
    const int key = column_index(definition_.key);
    const QSet<int>& edited = rows_.edited_columns[record];
    QStringList names;
    Arguments values;
    for (int column = 0; column < std::ssize(columns()); ++column) {
        if (!edited.contains(column)) continue;
        names += columns()[column].name;
        values.push_back(rows_.records.get(record, column));
    }
    const QString marks = QStringList(names.size(), "?").join(", ");
    if (is_new) {
        db.execute(QString("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(definition_.table, names.join(", "), marks)
                       .toStdString(),
                   values);
        // With its key the record can be updated by the next save.
        rows_.records.set(record, key, db.last_inserted_key());
        return;
    }
    // The key comes last, to match the mark after WHERE.
    values.push_back(rows_.records.get(record, key));
    const QString update = QString("UPDATE %1 SET (%2) = (%3) WHERE %4 = ?")
                               .arg(definition_.table, names.join(", "), marks, definition_.key);
    if (db.execute(update.toStdString(), values) != 1)
        throw DatabaseError("要修改的记录已在别处被删除，请重新打开本窗口。");
}

}  // namespace ledgerbox
