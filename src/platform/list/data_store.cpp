// A list's definition, its filling and its reading. Editing and ordering have files of their own.
#include "platform/list/data_store.h"

#include <numeric>

#include "platform/value/display_format.h"

namespace ledgerbox {

DataStore::DataStore(ListDefinition definition) : definition_(std::move(definition)) {
    rows_.records = RecordTable(int(columns().size()));
    texts_[title_text] = definition_.title;
    for (const TextObject& object : definition_.texts) texts_[object.name] = object.text;
    compile_formulas();
    set_sort_keys(definition_.sort);
}

// A computed column sees the stored columns and the computed ones before it, so none can depend on itself.
void DataStore::compile_formulas() {
    const int count = int(columns().size());
    computed_.resize(count);
    colors_.resize(count);
    // Stored columns get their names first, so a formula may use one that stands after it. A
    // computed column gets its own only once it is compiled, so a formula that names itself finds
    // no column.
    for (int index = 0; index < count; ++index)
        if (columns()[index].expression.isEmpty()) column_indexes_[columns()[index].name] = index;
    for (int index = 0; index < count; ++index) {
        if (columns()[index].expression.isEmpty()) continue;
        computed_[index].emplace(columns()[index].expression, *this);
        column_indexes_[columns()[index].name] = index;
    }
    // Colours and totals wait until every column has its name. A total is entered at the end of
    // its turn, so the formulas of later columns can use it and those of earlier ones cannot.
    for (int index = 0; index < count; ++index) {
        const Column& column = columns()[index];
        if (!column.color_expression.isEmpty()) colors_[index].emplace(column.color_expression, *this);
        if (column.total_name.isEmpty()) continue;
        const auto total = std::make_shared<Expression>(column.total_expression, *this);
        totals_.insert(column.name, total);
        totals_.insert(column.total_name, total);
    }
}

int DataStore::column_index(const QString& name) const {
    const int index = column_indexes_.value(name, -1);
    if (index < 0) throw Failure("列表中没有这一列：" + name);
    return index;
}

// A column goes before a total of the same name. A total entered under its column's name is
// therefore reached through total() alone, and a formula has to use the total name.
Expression::Node DataStore::field(const QString& name) const {
    if (has_column(name))
        return [this, column = column_index(name)](const Place& place) { return item(place.row, column); };
    if (const auto total = totals_.value(name))
        return [total](const Place& place) { return (*total)(place); };
    return {};
}

int DataStore::retrieve(Transaction& db, const Arguments& arguments) {
    return retrieve(db, definition_.query, arguments);
}

int DataStore::retrieve(Transaction& db, std::string_view query, const Arguments& arguments) {
    return load([&] {
        Cursor cursor = db.query(query, arguments);
        std::vector<RecordTable::Target> targets;
        // Columns of the query are matched by name, so their order is free and some may be left
        // out. An unknown name throws before the first record is appended.
        for (int source = 0; source < cursor.column_count(); ++source) {
            const int column = column_index(cursor.column_name(source));
            targets.push_back({column, columns()[column].type});
        }
        rows_.records.append_all(cursor, targets);
    });
}

int DataStore::fill(const std::function<void(const AddRow&)>& source) {
    return load([&] {
        source([this](const std::vector<Value>& values) {
            const int record = rows_.records.append();
            for (int column = 0; column < std::ssize(values); ++column)
                rows_.records.set(record, column, fitted(values[column], column));
        });
    });
}

// The old rows are gone before the query or source starts. A throw at a later step, sorting and
// filtering included, clears what was half filled and passes on.
int DataStore::load(const std::function<void()>& append_records) {
    reset();
    try {
        append_records();
        rows_.order.resize(rows_.records.size());
        std::iota(rows_.order.begin(), rows_.order.end(), 0);
        sort_records();
        show_matching_records();
    } catch (...) {
        reset();
        throw;
    }
    rows_.current = std::min(1, row_count());
    notify(Change::Rows);
    return row_count();
}

// Unsaved edits, deletions and the current row go with the records. The filter, sort keys, hidden
// names and texts lie outside rows_ and stay in force.
void DataStore::reset() {
    rows_ = {RecordTable(int(columns().size()))};
    notify(Change::Rows);
}

Value DataStore::fitted(const Value& value, int column) const {
    auto converted = value.converted(columns().at(column).type);
    if (!converted) throw Failure(QString("“%1”不能作为%2。").arg(value.text(), columns()[column].caption));
    return *std::move(converted);
}

Value DataStore::item(int row, int column) const {
    if (!has_row(row)) return {};
    // Row 1 is shown[0], which holds a record number. A computed value is worked out at each call
    // and not stored.
    return computed_[column] ? (*computed_[column])(row) : rows_.records.get(rows_.shown[row - 1], column);
}

QString DataStore::display_text(int row, int column) const {
    const Value value = item(row, column);
    // Codes are compared with the value itself, not its formatted text. The first match wins, and
    // a value without one gets the column's format.
    for (const auto& [code, shown] : columns()[column].code_table)
        if (code == value) return shown;
    return formatted(value, columns()[column].format);
}

std::optional<Color> DataStore::text_color(int row, int column) const {
    if (!colors_[column]) return std::nullopt;
    return Color((*colors_[column])(row).integer());
}

Value DataStore::total(const QString& name) const {
    const auto total = totals_.value(name);
    if (!total) throw Failure("列表中没有这一合计：" + name);
    // A total is evaluated at the last row shown, or at 0 when the list is empty.
    return (*total)(row_count());
}

// The formula is compiled anew at each call. With matches in rows 2 and 5 only, a start at 1 gives
// 2, a start at 3 gives 5 and a start at 6 gives 0.
int DataStore::find_row(const QString& formula, int first) const {
    const Expression condition(formula, *this);
    for (int row = std::max(first, 1); row <= row_count(); ++row)
        if (condition.holds(row)) return row;
    return 0;
}

// The keys of the outer levels count too, so an outer change also starts an inner group. At level
// 2, rows (1,x), (1,y), (2,y), (2,y) give 1, 2, 3. Only neighbours are compared: equal keys that
// are not adjacent form separate groups, so the list must be sorted to match.
std::vector<int> DataStore::group_starts(int level) const {
    if (row_count() == 0) return {};
    std::vector<int> keys;
    for (int outer = 0; outer < level; ++outer)
        for (const QString& name : definition_.groups.at(outer)) keys.push_back(column_index(name));
    std::vector<int> starts = {1};
    for (int row = 2; row <= row_count() && !keys.empty(); ++row)
        if (std::ranges::any_of(keys, [&](int column) { return item(row, column) != item(row - 1, column); }))
            starts.push_back(row);
    return starts;
}

void DataStore::set_current_row(int row) {
    if (!has_row(row)) return;
    rows_.current = row;
    // This calls changed() and not notify(), as visibility and texts do: no value or row has
    // changed, so version() stays.
    changed(Change::CurrentRow, row);
}

void DataStore::set_visible(const QString& name, bool visible) {
    if (visible)
        hidden_.remove(name);
    else
        hidden_.insert(name);
    changed(Change::Appearance);
}

bool DataStore::is_visible(const QString& name) const {
    // A total is hidden with its column, but not the other way round: hiding only the total name
    // leaves the column in place.
    return !hidden_.contains(name) && std::ranges::none_of(columns(), [&](const Column& column) {
        return column.total_name == name && !name.isEmpty() && hidden_.contains(column.name);
    });
}

std::vector<int> DataStore::visible_columns() const {
    std::vector<int> visible;
    for (int index = 0; index < std::ssize(columns()); ++index)
        if (!columns()[index].caption.isEmpty() && is_visible(columns()[index].name))
            visible.push_back(index);
    return visible;
}

bool DataStore::shows_total(const Column& column) const {
    return !column.total_name.isEmpty() && is_visible(column.total_name);
}

void DataStore::set_text(const QString& object, const QString& text) {
    texts_[object] = text;
    changed(Change::Appearance);
}

QString DataStore::text(const QString& object, const QString& otherwise) const {
    return texts_.value(object, otherwise);
}

void DataStore::notify(Change change, int row, int column) {
    // The count goes up first, so an override of changed() that reads version() gets the new
    // number.
    ++version_;
    changed(change, row, column);
}

}  // namespace ledgerbox
