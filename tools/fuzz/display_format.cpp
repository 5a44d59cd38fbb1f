// A value and a display format, parted by "|".
#include "platform/value/display_format.h"

#include "fuzz.h"
#include "platform/value/failure.h"

void ledgerbox::fuzz(QByteArrayView input) {
    const QString text = QString::fromUtf8(input);
    const Value typed = text.section(u'|', 0, 0);
    const QString format = text.section(u'|', 1);
    // Null has to work with any format, so it is tried outside the try block, where a Failure
    // would end the run.
    formatted({}, format);
    try {
        for (const Type type :
             {Type::Text, Type::Moment, Type::Date, Type::Time, Type::Number, Type::Integer})
            if (const auto value = typed.converted(type)) formatted(*value, format);
    } catch (const Failure&) {
        require(typed.number().abs() > 1'000'000'000'000'000, "only a number beyond the books is refused");
        return;
    }
    // Compared at four places: 1.23456 has to come back as 1.2346. This is reached only if no
    // conversion or format threw.
    require(Decimal::parse(formatted(typed.number(), QString(formats::price))) == typed.number().rounded(4),
            "a shown price reads as the price");
}
