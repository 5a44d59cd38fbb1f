/*
 * Makes the nodes from which the parser builds a formula: closures that take a Place and return a
 * Value. Operators and plain functions are looked up in tables at compile time, not for each row.
 * The closures around them deal with null, so the table entries need not; and, or, if and isnull
 * have their own rules. Aggregates alone keep results between calls, tied to the list's version.
 */
#include "platform/list/expression_operations.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/list/data_store.h"
#include "platform/value/clock.h"
#include "platform/value/display_format.h"
#include "platform/value/text.h"

namespace ledgerbox::operations {
namespace {

bool is_true(const Value& value) { return value.number() != 0; }

// The kinds rank moment, number, text, and the higher one decides how both sides are read: a text
// beside a number is compared as a number. Two texts compare by character code, not by pinyin as
// in sorting.
std::strong_ordering order(const Value& a, const Value& b) {
    if (a.is_temporal() || b.is_temporal()) return a.moment() <=> b.moment();
    if (a.is_numeric() || b.is_numeric()) return a.number() <=> b.number();
    return a.text().compare(b.text()) <=> 0;
}

using Operator = Value (*)(const Value&, const Value&);

// Neither operand is null.
const std::map<QString, Operator>& operators() {
    using V = const Value&;
    static const std::map<QString, Operator> table = {
        {"=", [](V a, V b) -> Value { return order(a, b) == 0; }},
        {"<>", [](V a, V b) -> Value { return order(a, b) != 0; }},
        {"<", [](V a, V b) -> Value { return order(a, b) < 0; }},
        {"<=", [](V a, V b) -> Value { return order(a, b) <= 0; }},
        {">", [](V a, V b) -> Value { return order(a, b) > 0; }},
        {">=", [](V a, V b) -> Value { return order(a, b) >= 0; }},
        {"like", [](V a, V b) -> Value { return is_like(a.text(), b.text()); }},
        {"+",
         [](V a, V b) {
             // One side that is not numeric is enough to make this a joining of texts.
             return a.is_numeric() && b.is_numeric() ? Value(a.number() + b.number())
                                                     : Value(a.text() + b.text());
         }},
        {"-", [](V a, V b) -> Value { return a.number() - b.number(); }},
        {"*", [](V a, V b) -> Value { return a.number() * b.number(); }},
        {"/",
         [](V a, V b) {
             return b.number() == 0 ? Value() : Value(a.number().divided_by(b.number(), Decimal::places));
         }},
    };
    return table;
}

// `decisive` is the truth value with which one side alone settles the matter: true for "or".
Node logical(bool decisive, Node left, Node right) {
    // A null side leaves the matter open unless the other settles it: null or 1 is true, null or 0
    // is null, 0 and null is false. The right side is not evaluated when the left is decisive.
    return [decisive, left = std::move(left), right = std::move(right)](const Place& place) -> Value {
        const Value a = left(place);
        if (!a.is_null() && is_true(a) == decisive) return decisive;
        const Value b = right(place);
        if (!b.is_null() && is_true(b) == decisive) return decisive;
        return a.is_null() || b.is_null() ? Value() : Value(!decisive);
    };
}

using Values = std::vector<Value>;
using Function = Value (*)(const Values&);

// Clamped before it is narrowed, since a figure above 255 would spill into the next channel: 300
// gives 255 and -5 gives 0. rgb(200, 0, 0) is 200 << 16 = 13107200.
int channel(const Value& value) { return int(std::clamp<Decimal>(value.number(), 0, 255).truncated()); }

// By name and number of arguments; no argument is null.
const std::map<std::pair<QString, size_t>, Function>& plain_functions() {
    using V = const Values&;
    static const std::map<std::pair<QString, size_t>, Function> table = {
        {{"string", 1}, [](V v) -> Value { return v[0].text(); }},
        {{"string", 2}, [](V v) -> Value { return formatted(v[0], v[1].text()); }},
        {{"abs", 1}, [](V v) -> Value { return v[0].number().abs(); }},
        {{"round", 2}, [](V v) -> Value { return v[0].number().rounded(int(v[1].integer())); }},
        {{"len", 1}, [](V v) -> Value { return v[0].text().size(); }},
        {{"trim", 1}, [](V v) -> Value { return v[0].text().trimmed(); }},
        {{"rgb", 3}, [](V v) -> Value { return channel(v[0]) << 16 | channel(v[1]) << 8 | channel(v[2]); }},
        {{"today", 0}, [](V) -> Value { return today(); }},
        {{"now", 0}, [](V) -> Value { return now(); }},
    };
    return table;
}

// The figures of one group. A pass calls either add or add_extreme, so only the sum and count or
// only the extremes are filled.
struct Tally {
    Decimal sum;
    int count = 0;
    Value least, most;

    void add(const Value& value) {
        if (value.is_null()) return;
        // Values that are not numeric are left out of the sum but still counted.
        if (value.is_numeric()) sum += value.number();
        ++count;
    }
    void add_extreme(const Value& value) {
        if (value.is_null()) return;
        // A null extreme means no value yet. The strict comparison keeps the first of equal
        // values.
        if (least.is_null() || order(value, least) < 0) least = value;
        if (most.is_null() || order(value, most) > 0) most = value;
    }
    Value result(const QString& name) const {
        if (name == u"count") return count;
        // With no value to go by, avg, min and max are null while count is 0.
        if (name == u"avg") return count == 0 ? Value() : Value(sum.divided_by(count, Decimal::places));
        return name == u"min" ? least : name == u"max" ? most : Value(sum);
    }
};

// Walks the rows once after each change of the list, and answers from memory until the next.
class Aggregate {
public:
    Aggregate(const QString& name, Node operand, int level, const DataStore& list)
        : name_(name),
          running_(name == u"cumulativesum"),
          operand_(std::move(operand)),
          level_(level),
          list_(list) {}

    Value at(int row) {
        // version_ starts empty and so differs from any version, which makes the first call
        // compute.
        if (version_ != list_.version()) compute();
        if (running_) return list_.has_row(row) ? Value(running_sums_[row - 1]) : Value();
        // The group of a row is the last one that starts at or before it. With starts 1, 4, 9, row
        // 5 finds 9 at index 2, and one less is the group of rows 4 to 8. Row 0 counts as row 1,
        // so totals can be had without a row.
        const auto next_group = std::ranges::upper_bound(starts_, std::max(row, 1));
        return results_[next_group - starts_.begin() - 1];
    }

private:
    void compute() {
        starts_ = list_.group_starts(level_);
        // An empty list still gets one group, with no rows in it, so that at() finds a result.
        if (starts_.empty()) starts_ = {1};
        results_.clear();
        running_sums_.clear();
        const bool extreme = name_ == u"min" || name_ == u"max";
        for (size_t group = 0; group < starts_.size(); ++group) {
            const int end = group + 1 < starts_.size() ? starts_[group + 1] : list_.row_count() + 1;
            // A new tally for each group also makes a cumulative sum start again there.
            Tally tally;
            for (int row = starts_[group]; row < end; ++row) {
                extreme ? tally.add_extreme(operand_({row})) : tally.add(operand_({row}));
                // One entry for each row, nulls included, keeps the index at row - 1: 5, null, 3
                // gives 5, 5, 8.
                if (running_) running_sums_.push_back(tally.sum);
            }
            results_.push_back(tally.result(name_));
        }
        // Set last: if an operand throws, the next call computes afresh instead of answering from
        // half a result.
        version_ = list_.version();
    }

    QString name_;
    bool running_;
    Node operand_;
    int level_;
    const DataStore& list_;
    std::optional<quint64> version_;
    std::vector<int> starts_;
    std::vector<Value> results_;
    std::vector<Decimal> running_sums_;
};

}  // namespace

Node constant(Value value) {
    return [value = std::move(value)](const Place&) { return value; };
}

Node binary(const QString& symbol, Node left, Node right) {
    if (symbol == u"and" || symbol == u"or")
        return logical(symbol == u"or", std::move(left), std::move(right));
    // Both sides are evaluated before the null test, unlike in logical.
    return [apply = operators().at(symbol), left = std::move(left),
            right = std::move(right)](const Place& place) {
        const Value a = left(place), b = right(place);
        return a.is_null() || b.is_null() ? Value() : apply(a, b);
    };
}

// Comparing with 0 turns 0 into true and any other number into false. Null remains null, so "not"
// of an unknown does not hold.
Node negation(Node operand) { return binary("=", std::move(operand), constant(0)); }

Node function(const QString& name, std::vector<Node> arguments, const DataStore& list) {
    const auto is = [&](QStringView wanted, size_t count) {
        return name == wanted && arguments.size() == count;
    };
    // These come before the table because they must see nulls themselves or need the place or the
    // list. Only the chosen branch of an if is evaluated, and a null condition picks the last.
    if (is(u"if", 3))
        return [parts = std::move(arguments)](const Place& place) {
            return parts[is_true(parts[0](place)) ? 1 : 2](place);
        };
    if (is(u"isnull", 1))
        return [operand = std::move(arguments[0])](const Place& place) -> Value {
            return operand(place).is_null();
        };
    if (is(u"getrow", 0)) return [](const Place& place) -> Value { return place.row; };
    if (is(u"page", 0)) return [](const Place& place) -> Value { return place.page; };
    if (is(u"pagecount", 0)) return [](const Place& place) -> Value { return place.page_count; };
    // Reads the list at each call, so the count follows the filter.
    if (is(u"rowcount", 0)) return [&list](const Place&) -> Value { return list.row_count(); };

    const auto found = plain_functions().find({name, arguments.size()});
    if (found == plain_functions().end()) return {};
    return [apply = found->second, arguments = std::move(arguments)](const Place& place) {
        Values values;
        // The first null argument ends the call with null, and later arguments are not evaluated.
        for (const Node& argument : arguments)
            if (values.emplace_back(argument(place)).is_null()) return Value();
        return apply(values);
    };
}

bool is_aggregate(const QString& name) {
    static const QStringList names = {"sum", "count", "avg", "min", "max", "cumulativesum"};
    return names.contains(name);
}

Node aggregate(const QString& name, Node operand, int group_level, const DataStore& list) {
    // Copying a node copies its closure. The shared pointer lets the copies use one Aggregate, so
    // the rows are not walked again for each.
    return [state = std::make_shared<Aggregate>(name, std::move(operand), group_level, list)](
               const Place& place) { return state->at(place.row); };
}

}  // namespace ledgerbox::operations
