/*
 * Reads and converts the one item a Value holds. The alternatives of held_ stand in the order of
 * Type, so type() tells which std::get is valid; changing one order means changing the other. The
 * plain readers fall back to an empty or zero result, while converted reports failure.
 */
#include "platform/value/value.h"

namespace ledgerbox {
namespace {

// An empty optional must stay empty here, to mean failure; Value's own constructor would turn it
// into a null value.
template <class T>
std::optional<Value> if_any(const std::optional<T>& parsed) {
    return parsed ? std::optional<Value>(Value(*parsed)) : std::nullopt;
}

// A date is parsed as a moment, so typed text with a time of day is accepted too; converted then
// drops the time.
std::optional<Value> parsed(const QString& text, Type type) {
    if (type == Type::Number || type == Type::Integer) return if_any(Decimal::parse(text));
    return type == Type::Time ? if_any(parse_time(text)) : if_any(parse_moment(text));
}

}  // namespace

QString Value::text() const {
    switch (type()) {
        case Type::Null: break;
        case Type::Text: return std::get<QString>(held_);
        case Type::Number: return number().to_string();
        case Type::Integer: return QString::number(integer());
        case Type::Moment: return moment().to_string();
        case Type::Date: return std::get<QDate>(held_).toString(Qt::ISODate);
        case Type::Time: return std::get<QTime>(held_).toString(Qt::ISODate);
    }
    return {};
}

Decimal Value::number() const {
    switch (type()) {
        case Type::Number: return std::get<Decimal>(held_);
        case Type::Integer: return std::get<qint64>(held_);
        case Type::Text: return Decimal::parse(text()).value_or(0);
        default: return 0;
    }
}

// Cuts the decimals off, where converted rounds: 2.7 gives 2 here and 3 there.
qint64 Value::integer() const {
    return type() == Type::Integer ? std::get<qint64>(held_) : number().truncated();
}

Moment Value::moment() const {
    switch (type()) {
        case Type::Moment: return std::get<Moment>(held_);
        case Type::Date: return Moment(std::get<QDate>(held_));
        case Type::Time: return Moment({1900, 1, 1}, std::get<QTime>(held_));
        case Type::Text: return parse_moment(text()).value_or(Moment());
        default: return {};
    }
}

std::optional<Value> Value::converted(Type wanted) const {
    if (is_null() || type() == wanted) return *this;
    if (wanted == Type::Text) return Value(text());
    if (type() == Type::Text) {
        const auto value = parsed(text(), wanted);
        // The parsed value may not have the wanted type yet, so it is converted once more: "2.5"
        // becomes a Number, then the Integer 3.
        return value ? value->converted(wanted) : std::nullopt;
    }
    if (is_numeric() && wanted == Type::Number) return Value(number());
    if (is_numeric() && wanted == Type::Integer) return Value(number().rounded(0).truncated());
    if (is_temporal() && wanted == Type::Moment) return Value(moment());
    if (is_temporal() && wanted == Type::Date) return Value(moment().date());
    if (is_temporal() && wanted == Type::Time) return Value(moment().time());
    return std::nullopt;
}

// Number and Integer compare by amount, so 3 equals 3.00. Otherwise the types must match too: the
// text "3" is not the number 3, and a date is not the moment of its midnight.
bool operator==(const Value& a, const Value& b) {
    return a.is_numeric() && b.is_numeric() ? a.number() == b.number() : a.held_ == b.held_;
}

}  // namespace ledgerbox
