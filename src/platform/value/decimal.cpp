/*
 * Does decimal arithmetic on whole 128-bit counts of the smallest unit, 10 to the power of
 * -places. Rounding goes through rounded_quotient(), and sums and products through checked() or
 * product(), which throw a Failure instead of letting a value wrap.
 */
#include "platform/value/decimal.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "platform/value/failure.h"

namespace ledgerbox {
namespace {

using Wide = __int128;

constexpr Wide power_of_ten(int exponent) {
    Wide power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

// Far enough below the type's own limit that adding, negating and rounding cannot wrap.
constexpr Wide limit = power_of_ten(37);

[[noreturn]] void overflow() { throw Failure("数值超出范围!"); }

Wide checked(Wide value) {
    if (value >= limit || value <= -limit) overflow();
    return value;
}

Wide product(Wide a, Wide b) {
    Wide result;
    // This catches a product too large for 128 bits; checked() then applies the tighter limit.
    if (__builtin_mul_overflow(a, b, &result)) overflow();
    return checked(result);
}

Wide magnitude(Wide value) { return value < 0 ? -value : value; }

// Rounds halves away from zero. Division truncates, so half the divisor is added first, on
// magnitudes: 25 / 10 gives 30 / 10 = 3, and -25 / 10 gives -3.
Wide rounded_quotient(Wide dividend, Wide divisor) {
    const Wide quotient = (magnitude(dividend) + magnitude(divisor) / 2) / magnitude(divisor);
    return (dividend < 0) != (divisor < 0) ? -quotient : quotient;
}

bool fits_64_bits(Wide value) { return magnitude(value) <= std::numeric_limits<qint64>::max(); }

qint64 narrowed(Wide value) {
    if (!fits_64_bits(value)) overflow();
    return qint64(value);
}

// The number of units in one step of the last decimal kept. Negative decimals reach left of the
// point: -2 gives the units in a hundred.
Wide last_place(int decimals) {
    return power_of_ten(Decimal::places - std::clamp(decimals, -18, Decimal::places));
}

}  // namespace

qint64 Decimal::to_stored() const { return narrowed(rounded_quotient(units_, 10'000)); }

std::optional<qint64> Decimal::exactly_stored() const {
    const Wide stored = units_ / 10'000;
    // Multiplying back shows whether the division dropped anything. 12,345 units give nothing
    // here, while to_stored() rounds them to 1.
    if (stored * 10'000 != units_ || !fits_64_bits(stored)) return std::nullopt;
    return qint64(stored);
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    static const QRegularExpression shape(
        R"(\A([+-]?)([0-9]{0,24}|[0-9]{1,3}(?:,[0-9]{3}){1,7})(?:\.([0-9]*))?\z)");
    // A Chinese input method gives full-width forms, and its full stop for the point.
    QString plain = text.trimmed().toString().replace(u'。', u'.');
    for (QChar& c : plain)
        if (c >= u'！' && c <= u'～') c = QChar(c.unicode() - u'！' + u'!');
    const auto match = shape.match(plain);
    // The pattern lets both parts be empty, so that ".5" and "5." pass; a lone sign or point is
    // refused here.
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0) return std::nullopt;

    const QString digits =
        match.captured(2).remove(u',') + match.captured(3).leftJustified(places + 1, u'0', true);
    // The fraction was padded or cut to one digit more than is kept. That digit decides the
    // rounding when the division by 10 or -10 removes it and sets the sign.
    Wide tenths_of_units = 0;
    for (const QChar digit : digits) tenths_of_units = tenths_of_units * 10 + digit.digitValue();
    return from_units(rounded_quotient(tenths_of_units, match.capturedView(1) == u"-" ? -10 : 10));
}

QString Decimal::to_string() const {
    QString text = to_fixed(places);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

QString Decimal::to_fixed(int decimals) const {
    const int kept = std::clamp(decimals, 0, places);
    const Wide value = rounded_quotient(units_, last_place(kept));
    QString text;
    Wide rest = magnitude(value);
    // Digits are written from the right and reversed later. At least kept + 1 are written, so 5
    // with two decimals becomes "0.05".
    for (int written = 0; rest > 0 || written <= kept; ++written, rest /= 10) {
        if (written == kept && kept > 0) text += u'.';
        text += QChar(u'0' + int(rest % 10));
    }
    // The sign comes from the rounded value, so -0.004 with two decimals gives "0.00".
    if (value < 0) text += u'-';
    std::reverse(text.begin(), text.end());
    return text + QString(std::max(decimals - kept, 0), u'0');
}

qint64 Decimal::truncated() const { return narrowed(units_ / one); }

double Decimal::to_double() const { return double(static_cast<long double>(units_) / one); }

Decimal Decimal::rounded(int decimals) const {
    const Wide step = last_place(decimals);
    return from_units(product(rounded_quotient(units_, step), step));
}

Decimal Decimal::divided_by(Decimal divisor, int decimals) const {
    if (divisor.units_ == 0) throw Failure("除数不能为零!");
    const int kept = std::clamp(decimals, 0, places);
    // The dividend is scaled up before the only rounding: 2 / 3 with two decimals is 200 / 3,
    // rounded to 67, so 0.67. The scaled dividend must itself stay within the limit.
    return from_units(
        product(rounded_quotient(product(units_, power_of_ten(kept)), divisor.units_), last_place(kept)));
}

Decimal operator+(Decimal a, Decimal b) { return Decimal::from_units(checked(a.units_ + b.units_)); }

Decimal operator-(Decimal a, Decimal b) { return Decimal::from_units(checked(a.units_ - b.units_)); }

Decimal operator*(Decimal a, Decimal b) {
    // The raw product counts units of units, so one factor of `one` is divided out. The limit
    // applies before that division.
    return Decimal::from_units(rounded_quotient(product(a.units_, b.units_), Decimal::one));
}

Decimal operator""_d(const char* digits) { return Decimal::parse(QString(digits).remove(u'\'')).value(); }

}  // namespace ledgerbox
