#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <optional>

namespace ledgerbox {

// An exact number with eight decimal places: room for the unrounded product of two stored figures.
// Every rounding is half away from zero. Overflow and division by zero throw Failure.
class Decimal {
public:
    static constexpr int places = 8;
    static constexpr int stored_places = 4;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_(__int128(whole) * one) {}

    // The books keep decimals as whole ten-thousandths.
    static constexpr Decimal from_stored(qint64 stored) { return from_units(__int128(stored) * 10'000); }
    qint64 to_stored() const;
    std::optional<qint64> exactly_stored() const;

    // Takes what an operator types: a sign, separators between thousands, full-width digits.
    static std::optional<Decimal> parse(QStringView text);

    QString to_string() const;  // no separators, no trailing zeros
    QString to_fixed(int decimals) const;
    qint64 truncated() const;
    double to_double() const;  // for file formats and geometry, never for further sums

    Decimal rounded(int decimals) const;
    Decimal divided_by(Decimal divisor, int decimals) const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }

    Decimal operator-() const { return Decimal() - *this; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

private:
    static constexpr qint64 one = 100'000'000;
    static constexpr Decimal from_units(__int128 units) {
        Decimal result;
        result.units_ = units;
        return result;
    }

    __int128 units_ = 0;
};

// An exact literal: 0.333_d.
Decimal operator""_d(const char* digits);

}  // namespace ledgerbox
