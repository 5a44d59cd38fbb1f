/*
 * Orders names by pinyin and matches texts against wildcard patterns.
 */
#include "platform/value/text.h"

#include <QCollator>
#include <algorithm>

namespace ledgerbox {

int compare_pinyin(QStringView a, QStringView b) {
    thread_local const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    const int order = collator.compare(a, b);
    // Names are distinct unless they are exactly equal.
    return order != 0 ? order : a.compare(b);
}

void sort_by_pinyin(QStringList& texts) {
    // A merge sort: texts often arrive nearly in order, and comparing is the dear part.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return compare_pinyin(a, b) < 0; });
}

// When a match fails, the search returns to the last "%" and lets it take one more character. For
// "aab" and "%ab" the first try fails at the second a; the retry from there matches. Earlier
// wildcards need no retry, as the last one can take up any slack.
bool is_like(QStringView text, QStringView pattern) {
    qsizetype at = 0, in_pattern = 0;
    qsizetype after_wildcard = -1, retry_at = 0;
    while (at < text.size()) {
        const bool more = in_pattern < pattern.size();
        if (more && pattern[in_pattern] == u'%') {
            after_wildcard = ++in_pattern;
            retry_at = at;
        } else if (more && pattern[in_pattern] == u'_') {
            at += text[at].isHighSurrogate() ? 2 : 1;
            ++in_pattern;
        } else if (more && pattern[in_pattern].toCaseFolded() == text[at].toCaseFolded()) {
            ++at;
            ++in_pattern;
        } else if (after_wildcard >= 0) {
            in_pattern = after_wildcard;
            at = ++retry_at;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern must be able to match nothing: "a" fits
    // "a%" but not "a_".
    return std::all_of(pattern.begin() + in_pattern, pattern.end(), [](QChar c) { return c == u'%'; });
}

}  // namespace ledgerbox
