#pragma once

#include <QDate>
#include <QTime>
#include <compare>
#include <optional>
#include <string_view>

namespace ledgerbox {

// A day and a time of day, to the second, as the wall clock shows them. There is no time zone, so
// a stored moment never shifts and summer time leaves no gaps.
class Moment {
public:
    constexpr Moment() = default;
    explicit Moment(QDate date, QTime time = QTime(0, 0));

    static constexpr Moment from_seconds(qint64 seconds) {
        Moment moment;
        moment.seconds_ = seconds;
        return moment;
    }
    constexpr qint64 seconds() const { return seconds_; }

    // The books' form: "2024-03-05 09:00:00", or the day alone.
    static std::optional<Moment> from_stored(std::string_view text);
    QString to_string() const;

    QDate date() const;
    QTime time() const;

    friend constexpr auto operator<=>(const Moment&, const Moment&) = default;

private:
    qint64 seconds_ = 0;
};

// From the start of one day up to, but without, the start of another.
struct Period {
    Moment start;
    Moment end;

    static Period days(QDate first, QDate last) { return {Moment(first), Moment(last.addDays(1))}; }
    static Period all_time() { return days({1, 1, 1}, {9999, 12, 30}); }
    QDate first_day() const { return start.date(); }
    QDate last_day() const { return end.date().addDays(-1); }
    QString caption() const;  // "2024-03-01 至 2024-03-15"
};

// Typed text: year, month and day parted by "-", "/" or "."; hours, minutes and perhaps seconds.
std::optional<QDate> parse_date(QStringView text);
std::optional<QTime> parse_time(QStringView text);
std::optional<Moment> parse_moment(QStringView text);

}  // namespace ledgerbox
