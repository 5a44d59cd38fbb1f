/*
 * Translates between a date picker's value and plain text. Reading picks the format from the
 * picker's style; writing cuts the text at blanks and leaves it to the picker to accept or refuse
 * the moment.
 */
#include "finance/dates/date_text.h"

#include "platform/value/display_format.h"

namespace ledgerbox {

QString f_getdate(uo_comctl_datetime* picker) {
    if (!picker) return "";
    const MaybeMoment value = picker->of_get_nvo().of_get_datetime();
    if (!value) return "[NONE]";
    // Compares the whole remainder, not single bits, so combined styles fall to the default:
    // long_date with right_align is 0x24 and gives "".
    switch (picker->window_style() - picker_style::base) {
        case 0:
        case picker_style::up_down:
        case picker_style::show_none:
        case picker_style::long_date:
        case picker_style::right_align: return formatted(*value, u"yyyy/mm/dd");
        case picker_style::time: return formatted(*value, u"hh:mm:ss");
        default: return "";
    }
}

bool f_setdate(uo_comctl_datetime& picker, const std::optional<QString>& text) {
    if (!text) return picker.of_get_nvo().of_set_datetime(std::nullopt);
    QString rest = text->trimmed();
    // Tested before the first cut, which changes rest. A lone token is tried both as date and as
    // time, so "13:45:07" becomes 1900-01-01 13:45:07.
    const bool has_both = rest.contains(u' ');
    const QString date = f_get_token(rest, " ");
    const QString time = has_both ? f_get_token(rest, " ") : date;
    return picker.of_get_nvo().of_set_datetime(
        Moment(parse_date(date).value_or(QDate(1900, 1, 1)), parse_time(time).value_or(QTime(0, 0))));
}

QString f_get_token(QString& text, const QString& separator) {
    const qsizetype position = separator.isEmpty() ? -1 : text.indexOf(separator);
    // Without the separator, the whole text is the token and nothing is left, which ends a loop of
    // cuts.
    if (position < 0) return std::exchange(text, "");
    // Cutting "a, b" at ", " gives "a" and leaves " b".
    return std::exchange(text, text.mid(position + 1)).left(position);
}

}  // namespace ledgerbox
