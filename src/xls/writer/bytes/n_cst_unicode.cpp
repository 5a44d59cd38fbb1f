/*
 * Converts text between QString, UTF-16LE bytes and code pages. The code page overloads go through
 * QString and the plain overloads, so the byte order is handled in one place. Reading stops at the
 * first zero character, and that holds for the code page overload too.
 */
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
    // Halving drops an odd last byte: 5 bytes give 2 code units.
    QString text(utf16.size() / 2, Qt::Uninitialized);
    if (!text.isEmpty()) qFromLittleEndian<quint16>(utf16.data(), text.size(), text.data());
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.first(end);
}

QByteArray n_cst_unicode::of_from_unicode(QByteArrayView utf16, int code_page, char unmappable) {
    // One encoder serves many separate calls below, so it must carry no state from one character
    // to the next.
    QStringEncoder encoder(encoding_of(code_page).constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) return {};
    QStringDecoder decoder(encoder.name(), QStringConverter::Flag::Stateless);
    QByteArray text;
    // The encoder has stand-ins of its own; they give themselves away by not converting back.
    for (char32_t code : of_from_unicode(utf16).toUcs4()) {
        // Going by whole code points keeps a surrogate pair together, so an unmappable one yields
        // a single replacement byte, not two.
        const QString character = QString::fromUcs4(&code, 1);
        const QByteArray bytes = encoder.encode(character);
        text += QString(decoder.decode(bytes)) == character ? bytes : QByteArray(1, unmappable);
    }
    return text;
}

QStringView leading(QStringView text, qsizetype limit) {
    if (text.size() <= limit) return text;
    // Stepping back one unit leaves out a pair the cut would split: with a limit of 3 and a high
    // surrogate third, 2 units remain.
    return text.first(limit > 0 && text[limit - 1].isHighSurrogate() ? limit - 1 : limit);
}

}  // namespace ledgerbox::xls
