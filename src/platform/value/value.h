#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "platform/value/decimal.h"
#include "platform/value/moment.h"

namespace ledgerbox {

// Number is a Decimal, kept in the books as ten-thousandths; Integer is a count or a key, kept as it is.
enum class Type { Null, Text, Number, Integer, Moment, Date, Time };

// One item of a list, one argument of a statement, one result of an expression.
// Null is neither 0 nor "": a QString, even a default one, is always a text.
class Value {
public:
    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString(text)) {}
    Value(Decimal number) : held_(number) {}
    template <std::integral Whole>
    Value(Whole whole) : held_(qint64(whole)) {}
    Value(Moment moment) : held_(moment) {}
    Value(QDate date) : held_(date) {}
    Value(QTime time) : held_(time) {}
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    Type type() const { return Type(held_.index()); }
    bool is_null() const { return type() == Type::Null; }
    bool is_numeric() const { return type() == Type::Number || type() == Type::Integer; }
    bool is_temporal() const { return type() >= Type::Moment; }

    // Each gives something for every type: null is "" or 0, and so is a text that does not convert.
    QString text() const;
    Decimal number() const;
    qint64 integer() const;
    Moment moment() const;  // a time alone falls on 1900-01-01

    // Nothing when the value cannot be of that type. Null stays null.
    std::optional<Value> converted(Type type) const;

    // Null equals null here; expressions have their own rule for it.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, QString, Decimal, qint64, Moment, QDate, QTime> held_;
};

}  // namespace ledgerbox
