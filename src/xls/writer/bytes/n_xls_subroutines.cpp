#include "xls/writer/bytes/n_xls_subroutines.h"

namespace ledgerbox::xls {

QByteArray n_xls_subroutines::of_hex_to_blob(QStringView digits) {
    QByteArray bytes;
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        qsizetype byte = 0;
        for (QChar digit : digits.mid(i, 2))
            byte = 16 * byte + std::max<qsizetype>(QStringView(u"0123456789ABCDEF").indexOf(digit), 0);
        bytes += char(byte);
    }
    return bytes;
}

QString n_xls_subroutines::of_normalise_line_breaks(const QString& text) {
    if (!text.contains(u'\r')) return text;
    QString result;
    qsizetype returns = 0;
    for (QChar c : text) {
        // A line feed swallows all the carriage returns before it; any others each end a line.
        if (c == u'\n') result.chop(returns);
        returns = c == u'\r' ? returns + 1 : 0;
        result += c == u'\r' ? QChar(u'\n') : c;
    }
    return result;
}

}  // namespace ledgerbox::xls
