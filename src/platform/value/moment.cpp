/*
 * Keeps a moment as one count of seconds, from which day and time are split again by division, and
 * reads moments from the books or from typed text. Both readers return nothing for a day or time
 * that does not exist, instead of a nearby one.
 */
#include "platform/value/moment.h"

#include <QRegularExpression>

namespace ledgerbox {
namespace {

constexpr qint64 seconds_per_day = 86'400;

// -1 for anything but digits, which no date or time accepts.
int digits_at(std::string_view text, size_t first, size_t count) {
    int number = 0;
    for (const char digit : text.substr(first, count)) {
        if (digit < '0' || digit > '9') return -1;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// A missing third group reads as 0, which makes 9:05 mean 9:05:00. The match must be tested as
// well as the value, because three zeros from a failed match are a valid midnight.
template <class DateOrTime>
std::optional<DateOrTime> from_three_numbers(const QRegularExpression& shape, QStringView text) {
    const auto match = shape.match(text.trimmed().toString());
    const DateOrTime value(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!match.hasMatch() || !value.isValid()) return std::nullopt;
    return value;
}

}  // namespace

// The Julian day number times 86,400 plus the second of the day. An invalid date gives the same
// value as a default Moment.
Moment::Moment(QDate date, QTime time)
    : seconds_(date.isValid() ? date.toJulianDay() * seconds_per_day + time.msecsSinceStartOfDay() / 1000
                              : 0) {}

// Fields are read by position: separators are not checked, and anything after the nineteenth
// character is ignored.
std::optional<Moment> Moment::from_stored(std::string_view text) {
    if (text.size() != 10 && text.size() < 19) return std::nullopt;
    const int year = digits_at(text, 0, 4);
    const QDate date(year, digits_at(text, 5, 2), digits_at(text, 8, 2));
    const QTime time = text.size() == 10
                           ? QTime(0, 0)
                           : QTime(digits_at(text, 11, 2), digits_at(text, 14, 2), digits_at(text, 17, 2));
    // QDate accepts years before 1, so the -1 from unreadable digits must be refused here by its
    // own test.
    if (year < 1 || !date.isValid() || !time.isValid()) return std::nullopt;
    return Moment(date, time);
}

QString Moment::to_string() const {
    return date().toString(Qt::ISODate) + u' ' + time().toString(Qt::ISODate);
}

QDate Moment::date() const { return QDate::fromJulianDay(seconds_ / seconds_per_day); }

QTime Moment::time() const { return QTime::fromMSecsSinceStartOfDay(int(seconds_ % seconds_per_day) * 1000); }

QString Period::caption() const {
    return first_day().toString(Qt::ISODate) + " 至 " + last_day().toString(Qt::ISODate);
}

std::optional<QDate> parse_date(QStringView text) {
    static const QRegularExpression shape(R"(\A([0-9]{4})[-/.]([0-9]{1,2})[-/.]([0-9]{1,2})\z)");
    return from_three_numbers<QDate>(shape, text);
}

std::optional<QTime> parse_time(QStringView text) {
    static const QRegularExpression shape(R"(\A([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?\z)");
    return from_three_numbers<QTime>(shape, text);
}

std::optional<Moment> parse_moment(QStringView text) {
    text = text.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    const auto date = parse_date(blank < 0 ? text : text.first(blank));
    // The slice still starts with the blank; parse_time trims it, so several blanks do no harm. A
    // day alone means midnight.
    const auto time = blank < 0 ? QTime(0, 0) : parse_time(text.sliced(blank));
    if (!date || !time) return std::nullopt;
    return Moment(*date, *time);
}

}  // namespace ledgerbox
