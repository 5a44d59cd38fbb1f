#pragma once

#include <QHash>
#include <QSet>
#include <optional>

#include "platform/database/transaction.h"
#include "platform/list/expression.h"
#include "platform/list/list_definition.h"
#include "platform/list/record_table.h"

namespace ledgerbox {

// One row of a list, by its number. It is false when there is no such row, and then holds only nulls.
class Row {
public:
    Row(const DataStore& list, int number) : list_(&list), number_(number) {}

    explicit operator bool() const;
    int index() const { return number_; }
    Value item(const QString& column) const;
    QString text(const QString& column) const { return item(column).text(); }
    Decimal number(const QString& column) const { return item(column).number(); }
    Moment moment(const QString& column) const { return item(column).moment(); }

private:
    const DataStore* list_;
    int number_;
};

// The rows of one list definition, with their edits, filter and order.
// Rows count from 1, in the order shown; 0 means no row. An unknown column name throws Failure.
class DataStore {
public:
    explicit DataStore(ListDefinition definition);
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;
    virtual ~DataStore() = default;

    const ListDefinition& definition() const { return definition_; }
    const std::vector<Column>& columns() const { return definition_.columns; }
    bool has_column(const QString& name) const { return column_indexes_.contains(name); }
    int column_index(const QString& name) const;

    // Filling. Each replaces all rows, applies the filter and sort in force and gives the row count.
    // When one throws, the list is left empty: old figures never stand in for new ones.
    int retrieve(Transaction& db, const Arguments& arguments = {});
    int retrieve(Transaction& db, std::string_view query, const Arguments& arguments);
    // Rows worked out in code: `source` calls `add` once a row, with a value for each column in order.
    using AddRow = std::function<void(const std::vector<Value>&)>;
    int fill(const std::function<void(const AddRow& add)>& source);
    void reset();

    // Reading.
    int row_count() const { return int(rows_.shown.size()); }
    bool has_row(int row) const { return row >= 1 && row <= row_count(); }
    Row row(int number) const { return {*this, number}; }
    Value item(int row, int column) const;
    Value item(int row, const QString& column) const { return item(row, column_index(column)); }
    QString display_text(int row, int column) const;
    std::optional<Color> text_color(int row, int column) const;
    // The computed field under a column, by its own name or the column's.
    Value total(const QString& name) const;
    // The first row from `first` on for which the formula holds, or 0.
    int find_row(const QString& formula, int first = 1) const;
    // The first row of each group of that level; level 0 is the whole list.
    std::vector<int> group_starts(int level) const;

    int current_row() const { return rows_.current; }
    Row current() const { return row(current_row()); }
    void set_current_row(int row);

    // Editing. A row that does not exist takes nothing.
    int insert_row(int before = 0);  // 0 appends
    void delete_row(int row);        // stored by the next save
    void discard_row(int row);       // only leaves the list
    void set_item(int row, const QString& column, const Value& value);
    bool has_changes() const;
    void forget_changes();
    // Stores every change, filtered rows included, in one unit of work. If that unit or one around
    // it is rolled back, the list has its edits back.
    void save(Transaction& db);
    // Brings the list back to what it is now, should the open unit of work be rolled back.
    void restore_on_rollback(Transaction& db);

    // An empty formula shows every row. Edits do not move or hide a row until the next of these calls.
    void filter(const QString& formula);
    // Stable; texts go by pinyin and null comes first.
    void sort(const QString& criteria);

    // By the name of a column (which takes its heading and total along), a total or a placed object.
    void set_visible(const QString& name, bool visible);
    bool is_visible(const QString& name) const;
    std::vector<int> visible_columns() const;
    bool shows_total(const Column& column) const;
    void set_text(const QString& object, const QString& text);
    QString text(const QString& object, const QString& otherwise = {}) const;

    // For expressions: a column or total by name (empty if unknown), and a count of changes.
    Expression::Node field(const QString& name) const;
    quint64 version() const { return version_; }

protected:
    enum class Change { Rows, RowInserted, RowRemoved, Item, CurrentRow, Appearance };
    virtual void changed(Change, int /*row*/ = 0, int /*column*/ = 0) {}

private:
    struct Rows {
        RecordTable records;
        std::vector<int> order;  // every record that is not deleted
        std::vector<int> shown;  // those of them that passed the filter
        QSet<int> inserted;
        QHash<int, QSet<int>> edited_columns;
        std::vector<int> deleted;
        int current = 0;
    };
    struct SortKey {
        int column;
        bool descending;
    };

    int load(const std::function<void()>& append_records);
    void compile_formulas();
    void set_sort_keys(const QString& criteria);
    void sort_records();
    void show_matching_records();
    void rearrange(const std::function<void()>& change);
    Value fitted(const Value& value, int column) const;
    void write_record(Transaction& db, int record, bool is_new);
    void notify(Change change, int row = 0, int column = 0);

    const ListDefinition definition_;
    QHash<QString, int> column_indexes_;
    std::vector<std::optional<Expression>> computed_, colors_;
    QHash<QString, std::shared_ptr<Expression>> totals_;
    Rows rows_;
    std::optional<Expression> filter_;
    std::vector<SortKey> sort_keys_;
    QSet<QString> hidden_;
    QHash<QString, QString> texts_;
    quint64 version_ = 0;
};

inline Row::operator bool() const { return list_->has_row(number_); }
inline Value Row::item(const QString& column) const { return list_->item(number_, column); }

}  // namespace ledgerbox
