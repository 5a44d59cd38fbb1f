#pragma once

#include <QByteArray>
#include <QString>

namespace ledgerbox::xls {

// Converts to and from UTF-16LE, the form of all text in a workbook file. Code pages go by their Windows
// numbers, and 0 is GBK; one that is not known converts to nothing.
struct n_cst_unicode {
    static QByteArray of_to_unicode(QStringView text);
    static QByteArray of_to_unicode(QByteArrayView text, int code_page);

    // Both ignore an odd last byte, and end at a zero character.
    static QString of_from_unicode(QByteArrayView utf16);
    static QByteArray of_from_unicode(QByteArrayView utf16, int code_page, char unmappable = '?');
};

// The start of `text`, at most `limit` code units long, never ending in half a character.
QStringView leading(QStringView text, qsizetype limit);

}  // namespace ledgerbox::xls
