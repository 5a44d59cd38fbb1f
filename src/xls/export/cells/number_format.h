#pragma once

#include <QHash>
#include <QLocale>

#include "platform/value/value.h"

namespace ledgerbox::xls {

// What "[currency]" stands for. A sheet's formats part their digits with "," and "." in every locale.
QString of_currency_format(const QLocale& locale);

// Puts display formats into the sheet's notation, each only once.
class NumberFormats {
public:
    explicit NumberFormats(const QLocale& locale = {}) : currency_format_(of_currency_format(locale)) {}

    // The format that shows this value as the report does. For null it is the one for `declared`.
    QString of_translate_format(const QString& format, const Value& value, Type declared = Type::Text);

private:
    QString translated(const QString& format, Type type) const;
    QString keyword_format(const QString& keyword, Type type) const;

    QString currency_format_;
    QHash<std::pair<QString, int>, QString> known_;
};

}  // namespace ledgerbox::xls
