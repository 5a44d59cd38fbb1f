#include "xls/writer/bytes/n_cst_unicode.h"

#include <QStringConverter>
#include <QtEndian>

namespace ledgerbox::xls {
namespace {

QByteArray encoding_of(int code_page) {
    if (code_page == 0 || code_page == 936) return "GBK";
    if (code_page == 65001) return "UTF-8";
    return "windows-" + QByteArray::number(code_page);
}

}  // namespace

QByteArray n_cst_unicode::of_to_unicode(QStringView text) {
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    if (!text.isEmpty()) qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QByteArray n_cst_unicode::of_to_unicode(QByteArrayView text, int code_page) {
    QStringDecoder decoder(encoding_of(code_page).constData(), QStringConverter::Flag::Stateless);
    return decoder.isValid() ? of_to_unicode(QString(decoder.decode(text))) : QByteArray();
}

QString n_cst_unicode::of_from_unicode(QByteArrayView utf16) {
    QString text(utf16.size() / 2, Qt::Uninitialized);
    if (!text.isEmpty()) qFromLittleEndian<quint16>(utf16.data(), text.size(), text.data());
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.first(end);
}

QByteArray n_cst_unicode::of_from_unicode(QByteArrayView utf16, int code_page, char unmappable) {
    QStringEncoder encoder(encoding_of(code_page).constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) return {};
    QByteArray text;
    // The encoder's own stand-in is always "?", so only a character at a time can be told from a real one.
    for (char32_t character : of_from_unicode(utf16).toUcs4()) {
        const QByteArray bytes = encoder.encode(QString::fromUcs4(&character, 1));
        text += bytes == "?" && character != U'?' ? QByteArray(1, unmappable) : bytes;
    }
    return text;
}

QStringView leading(QStringView text, qsizetype limit) {
    if (text.size() <= limit) return text;
    return text.first(limit > 0 && text[limit - 1].isHighSurrogate() ? limit - 1 : limit);
}

}  // namespace ledgerbox::xls
