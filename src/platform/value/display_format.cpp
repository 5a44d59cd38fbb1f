/*
 * Turns a value and a format into the text that is shown or printed. The format is first parsed
 * into sections of marks, each a character that may be literal; then one section is picked by the
 * value's type, sign and nullness and handed to the writer for numbers, moments or texts. The
 * writers look for codes through Mark::is, so a quoted character never acts as one. Nothing is
 * kept between calls, and the format is parsed anew each time.
 */
#include "platform/value/display_format.h"

#include <algorithm>
#include <vector>

namespace ledgerbox {
namespace {

// The code given to is() must be lower case, since just the mark's own character is lowered; YYYY
// and yyyy then read alike.
struct Mark {
    QChar character;
    bool literal = false;
    bool is(QChar code) const { return !literal && character.toLower() == code; }
    bool is_digit_place() const { return is(u'0') || is(u'#'); }
};
using Section = std::vector<Mark>;

QStringView keyword_format(QStringView keyword) {
    const auto is = [&](QStringView name) { return keyword.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(u"currency")) return u"¥#,##0.00";
    if (is(u"shortdate") || is(u"date")) return u"yyyy-mm-dd";
    if (is(u"longdate")) return u"yyyy年m月d日";
    if (is(u"time")) return u"hh:mm:ss";
    return {};  // "General", and colours, add nothing to the text
}

// The result has at least one section, so sections[0] exists even when the format yields no marks,
// as with [General].
std::vector<Section> sections_of(QStringView format) {
    std::vector<Section> sections(1);
    for (qsizetype at = 0; at < format.size(); ++at) {
        const QChar c = format[at];
        if (c == u';') {
            sections.emplace_back();
        } else if (c == u'\\' && at + 1 < format.size()) {
            sections.back().push_back({format[++at], true});
        } else if (c == u'"' || c == u'\'' || c == u'[') {
            // A quote or bracket left open runs to the end of the format. The jump past the
            // closing sign also keeps a ";" inside quotes from parting sections.
            qsizetype end = format.indexOf(c == u'[' ? u']' : c, at + 1);
            if (end < 0) end = format.size();
            const QStringView inner = format.sliced(at + 1, end - at - 1);
            // A keyword's expansion stays active as codes, while quoted text turns literal: [time]
            // prints the hour, 'hh' prints two letters.
            for (const QChar each : c == u'[' ? keyword_format(inner) : inner)
                sections.back().push_back({each, c != u'['});
            at = end;
        } else {
            sections.back().push_back({c});
        }
    }
    return sections;
}

QString text_of(Section::const_iterator first, Section::const_iterator last) {
    QString text;
    for (; first != last; ++first) text += first->character;
    return text;
}

// With #,##0.00 the number 1234.5 has two least and two most decimals, becomes "1234" and "50",
// and is joined as 1,234.50. Marks before the first and after the last digit place are copied
// around it.
QString format_number(Decimal number, const Section& section, bool with_sign) {
    if (section.empty()) return number.to_string();
    auto first = std::ranges::find_if(section, &Mark::is_digit_place);
    if (first == section.end()) return text_of(section.begin(), section.end());
    const auto last =
        std::find_if(section.rbegin(), section.rend(), std::mem_fn(&Mark::is_digit_place)).base();
    // A format such as .00 starts with its point, which must belong to the number and not to the
    // text before it.
    if (first != section.begin() && first[-1].is(u'.')) --first;

    const auto point = std::find_if(first, last, [](Mark mark) { return mark.is(u'.'); });
    const auto count = [](auto from, auto to, QChar code) {
        return int(std::count_if(from, to, [code](Mark mark) { return mark.is(code); }));
    };
    const int least_decimals = count(point, last, u'0');
    const int most_decimals = least_decimals + count(point, last, u'#');
    if (count(section.begin(), section.end(), u'%') > 0) number = number * 100;
    // Rounding comes before the sign is tested below, so -0.001 under 0.00 prints as 0.00 and not
    // as -0.00.
    number = number.rounded(most_decimals);

    const QString digits = number.abs().to_fixed(most_decimals);
    QString whole = digits.section(u'.', 0, 0);
    QString fraction = digits.section(u'.', 1);
    while (fraction.size() > least_decimals && fraction.endsWith(u'0')) fraction.chop(1);
    // A lone zero is dropped and then padded back to as many 0 places as the format has: 0.5 gives
    // 0.5 under 0.## but .5 under #.##.
    if (whole == u"0") whole.clear();
    whole = whole.rightJustified(count(first, point, u'0'), u'0');
    if (count(first, point, u',') > 0)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, u',');

    return (with_sign && number < 0 ? "-" : "") + text_of(section.begin(), first) + whole +
           (fraction.isEmpty() ? "" : u'.' + fraction) + text_of(last, section.end());
}

QString format_moment(Moment moment, const Section& section) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString text;
    bool after_hours = false;
    for (auto at = section.begin(); at != section.end();) {
        const QChar code = at->character.toLower();
        if (at->literal || !QStringView(u"ymdhs").contains(code)) {
            text += (at++)->character;
            continue;
        }
        const auto end = std::find_if(at, section.end(), [code](Mark mark) { return !mark.is(code); });
        const int length = int(end - at);
        // An m run is minutes if the code run before it was hours, whatever separators lie
        // between, or if s follows after exactly one character, as in mm:ss. In yyyy-mm-dd hh:mm
        // the first run is therefore the month and the second the minutes.
        const bool minutes = after_hours || (section.end() - end > 1 && end[1].is(u's'));
        const int part = code == u'y'   ? (length > 2 ? date.year() : date.year() % 100)
                         : code == u'm' ? (minutes ? time.minute() : date.month())
                         : code == u'd' ? date.day()
                         : code == u'h' ? time.hour()
                                        : time.second();
        text += QString::number(part).rightJustified(std::min(length, code == u'y' ? 4 : 2), u'0');
        after_hours = code == u'h';
        at = end;
    }
    return text;
}

// Under @@@-@ the text 1234567 becomes 123-4567. Without any @ the section is ignored and the
// value comes back whole.
QString format_text(const QString& value, const Section& section) {
    auto places = std::ranges::count_if(section, [](Mark mark) { return mark.is(u'@'); });
    if (places == 0) return value;
    QString text;
    qsizetype used = 0;
    // The last place takes what is left, so a format never hides the end of a text.
    for (const Mark mark : section)
        text += mark.is(u'@') ? value.mid(used++, --places == 0 ? -1 : 1) : QString(mark.character);
    return text;
}

}  // namespace

QString formatted(const Value& value, QStringView format) {
    if (format.isEmpty()) return value.text();
    const std::vector<Section> sections = sections_of(format);
    const auto has = [&](size_t index) { return index < sections.size() && !sections[index].empty(); };

    if (value.is_null()) {
        // Null has the fourth section in a number format but the second in others; a digit place
        // in the first section tells which kind it is.
        const size_t index = std::ranges::any_of(sections[0], &Mark::is_digit_place) ? 3 : 1;
        return has(index) ? text_of(sections[index].begin(), sections[index].end()) : QString();
    }
    if (value.is_numeric()) {
        const Decimal number = value.number();
        // The negative section brings its own sign, so none is added: -5 under 0;(0) gives (5).
        // Without that section the first one is used with a "-".
        if (number < 0 && has(1)) return format_number(number, sections[1], false);
        return format_number(number, sections[number == 0 && has(2) ? 2 : 0], true);
    }
    if (!has(0)) return value.text();
    return value.is_temporal() ? format_moment(value.moment(), sections[0])
                               : format_text(value.text(), sections[0]);
}

}  // namespace ledgerbox
