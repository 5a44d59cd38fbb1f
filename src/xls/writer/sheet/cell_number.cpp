/*
 * Turns a cell's text into the number stored for it, or into nothing when the text does not fit
 * the type. Dates and times are taken apart by a scanner that eats the text from the front, so the
 * calls must follow the order of the fields. A field that fails gives -1, and the validity of the
 * whole is judged at the end.
 */
#include "xls/writer/sheet/cell_number.h"

#include <QDate>
#include <QTime>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>

namespace ledgerbox::xls {
namespace {

// Takes things off the front of a text. Qt's date parser is too slow for a whole column of dates.
class Scanner {
public:
    explicit Scanner(QStringView text) : rest_(text) {}

    bool at_end() const { return rest_.isEmpty(); }

    bool take_any(QStringView characters) {
        if (at_end() || !characters.contains(rest_.front())) return false;
        rest_ = rest_.sliced(1);
        return true;
    }

    // -1 when there are too few digits.
    int take_number(int min_digits, int max_digits) {
        int value = 0, digits = 0;
        for (; digits < max_digits && !at_end() && rest_.front() >= u'0' && rest_.front() <= u'9'; ++digits) {
            value = 10 * value + (rest_.front().unicode() - u'0');
            rest_ = rest_.sliced(1);
        }
        // At most nine digits are asked for, so the value cannot overflow an int.
        return digits >= min_digits ? value : -1;
    }

    int take_field(QStringView separators) { return take_any(separators) ? take_number(1, 2) : -1; }

private:
    QStringView rest_;
};

QDate take_date(Scanner& text) {
    const int year = text.take_number(4, 4);
    const int month = text.take_field(u"-/");
    const int day = text.take_field(u"-/");
    // A month or day of -1 makes the date invalid by itself, but a year of -1 is a valid one BCE
    // and has to be caught here.
    return year > 0 ? QDate(year, month, day) : QDate();
}

QTime take_time(Scanner& text) {
    const int hour = text.take_number(1, 2);
    const int minute = text.take_field(u":");
    const int second = text.at_end() ? 0 : text.take_field(u":");
    // A fraction of a second is accepted and dropped. Whatever is left after it makes the time
    // invalid.
    if (text.take_any(u".")) text.take_number(0, 9);
    return text.at_end() ? QTime(hour, minute, second) : QTime();
}

// The integer division cuts to whole seconds: 06:00:00 gives 21600 / 86400 = 0.25.
double day_fraction(QTime time) { return time.msecsSinceStartOfDay() / 1000 / 86400.0; }

// A date with or without a time serves all three types, each taking what it needs; a bare time serves T.
std::optional<double> moment(QStringView text, TypeLetter type) {
    if (Scanner bare(text); type == TypeLetter::T)
        if (const QTime time = take_time(bare); time.isValid()) return day_fraction(time);

    // Starts afresh, since a failed try at a bare time has already eaten the first digits of the
    // year.
    Scanner scanner(text);
    const QDate date = take_date(scanner);
    const QTime time = scanner.at_end()          ? QTime(0, 0)
                       : scanner.take_any(u" T") ? take_time(scanner)
                                                 : QTime();
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    static const QDate day_zero(1899, 12, 30);
    // "1900-01-01 12:00" is day 2 and half a day: 2 for D, 0.5 for T.
    return (type == TypeLetter::T ? 0 : day_zero.daysTo(date)) +
           (type == TypeLetter::D ? 0 : day_fraction(time));
}

// Several times as fast as QString::toDouble().
std::optional<double> plain_number(QStringView text) {
    // std::from_chars takes no leading plus. "+-5" keeps its plus and so fails, where stripping it
    // would leave a valid -5.
    if (text.startsWith(u'+') && !text.startsWith(u"+-")) text = text.sliced(1);
    QVarLengthArray<char, 32> ascii(text.size());
    std::ranges::transform(text, ascii.begin(), &QChar::toLatin1);
    double number = 0;
    const auto [end, error] = std::from_chars(ascii.begin(), ascii.end(), number);
    // from_chars stops quietly at "12abc" and reads "inf" and "nan" as numbers, hence the tests of
    // the end and of the value.
    const bool converted = error == std::errc() && end == ascii.end() && std::isfinite(number);
    return converted ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<double> cell_number(QStringView text, TypeLetter type) {
    if (type == TypeLetter::S) return std::nullopt;
    return type == TypeLetter::N ? plain_number(text.trimmed()) : moment(text.trimmed(), type);
}

}  // namespace ledgerbox::xls
