#include "finance/documents/capital_numerals.h"

#include <QRegularExpression>

#include "platform/ui/messages.h"
#include "platform/value/decimal.h"

namespace ledgerbox {
namespace {

constexpr QStringView capitals = u"零壹贰叁肆伍陆柒捌玖";
constexpr QStringView place_units = u" 拾佰仟万拾佰仟亿拾佰仟";  // from the right; the last digit has none
constexpr QChar zero = u'零';

QString spelled_yuan(const QString& digits) {
    QString text;
    qsizetype place = digits.size();
    for (const QChar digit : digits) {
        --place;
        if (digit != u'0') {
            text += capitals[digit.digitValue()];
            if (place > 0) text += place_units[place];
        } else if (!text.isEmpty()) {
            if (!text.endsWith(zero)) text += zero;
            // 万 and 亿 close their group of four even where their own digit is 0.
            if (place == 4 || place == 8) text.back() = place_units[place];
        }
    }
    if (text.endsWith(zero)) text.chop(1);
    if (text.startsWith(u"壹拾")) text.remove(0, 1);
    return text.isEmpty() ? text : text.replace("亿万", "亿") + u'元';
}

QString spelled_fraction(int jiao, int fen, bool follows_yuan) {
    QString text;
    if (jiao > 0) text = capitals[jiao] + QString("角");
    if (jiao == 0 && fen > 0 && follows_yuan) text = zero;
    if (fen > 0) text += capitals[fen] + QString("分");
    return text;
}

}  // namespace

QString f_numberchange(const QString& amount) {
    // Only the third decimal decides the cents. Read further, the digits would be rounded twice: to
    // what a Decimal holds, and again to cents.
    static const QRegularExpression beyond_cents(R"((\.[0-9０-９]{3})[0-9０-９]+)");
    const QString read = QString(amount).replace(beyond_cents, "\\1");
    const std::optional<Decimal> number = Decimal::parse(read);
    const Decimal rounded = number.value_or(0).rounded(2);
    // Digits that are more than a Decimal holds are a number all the same.
    static const QRegularExpression endless_number(R"(^-?0*[1-9]\d{12,}(\.\d*)?$)");
    if (number ? rounded.abs() >= 1'000'000'000'000 : read.contains(endless_number)) {
        message_box("", "金额转换时必须小于1万亿!");
        return {};
    }
    if (rounded == 0) return "零元整";

    const QString digits = rounded.abs().to_fixed(2);
    const QString yuan = spelled_yuan(digits.chopped(3));
    const QString fraction =
        spelled_fraction(digits[digits.size() - 2].digitValue(), digits.back().digitValue(), !yuan.isEmpty());
    return (rounded < 0 ? "负" : "") + yuan + fraction + "整";
}

}  // namespace ledgerbox
