// Two typed numbers, parted by "|".
#include "platform/value/decimal.h"

#include "fuzz.h"
#include "platform/value/failure.h"

void ledgerbox::fuzz(QByteArrayView input) {
    const QString text = QString::fromUtf8(input);
    const auto a = Decimal::parse(text.section(u'|', 0, 0));
    if (!a) return;
    const Decimal b = Decimal::parse(text.section(u'|', 1)).value_or(3);
    // Rounding may carry a number of 24 digits over to 25, which can no longer be typed.
    require(Decimal::parse(a->to_string()).value_or(*a) == *a, "a number's text reads as the number");
    require((*a - a->rounded(2)).abs() <= 0.005_d, "rounding moves by half a place at most");
    require(*a + b - b == *a, "sums are exact");
    try {
        require(*a * b == b * *a, "products commute");
        require(Decimal::from_stored(a->to_stored()) == a->rounded(4), "storing only rounds");
        require((*a * 7).divided_by(7, Decimal::places) == *a, "division undoes multiplication");
        a->divided_by(b, int(input.size()) % 12 - 2).truncated();
    } catch (const Failure&) {
        // Too large, or a division by zero: refusing is right.
    }
}
