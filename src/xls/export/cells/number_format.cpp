#include "xls/export/cells/number_format.h"

#include <QRegularExpression>

namespace ledgerbox::xls {
namespace {

QString general_format(Type type) {
    switch (type) {
        case Type::Date: return "dd.mm.yyyy";
        case Type::Moment: return "dd.mm.yyyy hh:mm";
        case Type::Time: return "hh:mm";
        default: return "General";
    }
}

QString literal(QString text) { return u'"' + text.replace(u'"', R"("\"")") + u'"'; }

// A report takes an empty section to mean "as the first". To a sheet it means "show nothing".
void complete_sections(QStringList& sections, Type type) {
    const bool numeric = type == Type::Number || type == Type::Integer;
    // A report's fourth section is for null, and a sheet's for text.
    if (numeric) sections = sections.mid(0, 3);
    while (sections.size() > 1 && sections.last().isEmpty()) sections.removeLast();
    if (sections[0].isEmpty()) sections[0] = general_format(type);
    if (numeric && sections.size() > 1 && sections[1].isEmpty()) sections[1] = u'-' + sections[0];
}

}  // namespace

QString of_currency_format(const QLocale& locale) {
    static const QRegularExpression not_a_sign(R"([^\p{Sc}])");
    QString symbol = locale.currencySymbol();
    if (symbol.isEmpty()) return "¥#,##0.00";
    if (symbol.contains(not_a_sign)) symbol = literal(symbol);
    const auto decimals = locale.toCurrencyString(1.0, "¤").count(locale.zeroDigit());
    return symbol + "#,##0" + (decimals > 0 ? u'.' + QString(decimals, u'0') : "");
}

QString NumberFormats::of_translate_format(const QString& format, const Value& value, Type declared) {
    Type type = value.is_null() ? declared : value.type();
    if (type == Type::Number && !value.is_null() && value.number() == value.number().rounded(0))
        type = Type::Integer;
    QString& known = known_[{format, int(type)}];
    if (known.isEmpty()) known = translated(format.trimmed(), type);
    return known;
}

QString NumberFormats::translated(const QString& format, Type type) const {
    // Quoted text, an escaped character, a keyword, decimals that are all optional, or any one character.
    static const QRegularExpression token_pattern(R"re("([^"]*)"?|'([^']*)'?|\\.|\[[^\]]*\]|\.#++(?!0)|.)re");
    QStringList sections(1);
    for (const QRegularExpressionMatch& match : token_pattern.globalMatch(format)) {
        const QString token = match.captured();
        // A sheet has no masks for text.
        if (token == u"@") return general_format(type);
        // A sheet would show the point even with no digit after it: "12."
        if (type == Type::Integer && token.startsWith(u".#")) continue;

        if (token == u";")
            sections.emplace_back();
        else if (match.lastCapturedIndex() > 0)
            sections.last() += literal(match.captured(match.lastCapturedIndex()));
        else
            sections.last() += token.startsWith(u'[') ? keyword_format(token, type) : token;
    }
    complete_sections(sections, type);
    return sections.join(u';');
}

// Anything else in brackets, such as a colour, is the same to a sheet.
QString NumberFormats::keyword_format(const QString& keyword, Type type) const {
    const QString name = keyword.toLower();
    if (name == u"[general]") return general_format(type);
    if (name == u"[currency]") return currency_format_;
    if (name == u"[shortdate]" || name == u"[date]") return general_format(Type::Date);
    if (name == u"[longdate]") return R"(yyyy"年"m"月"d"日")";
    if (name == u"[time]") return general_format(Type::Time);
    return keyword;
}

}  // namespace ledgerbox::xls
