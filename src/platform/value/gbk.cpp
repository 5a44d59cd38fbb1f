/*
 * Converts text to and from GBK and cuts it to a byte limit; the converters are kept per thread
 * and stateless, so no call affects the next.
 */
#include "platform/value/gbk.h"

#include <QStringConverter>

namespace ledgerbox {

QByteArray to_gbk(QStringView text) {
    thread_local QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString from_gbk(QByteArrayView bytes) {
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// The limit counts down: "a中文" with 4 leaves 3, then 1, then -1, so "a中" is kept.
QString gbk_left(QStringView text, qsizetype bytes) {
    qsizetype kept = 0;
    while (kept < text.size()) {
        const QStringView character = text.mid(kept, text[kept].isHighSurrogate() ? 2 : 1);
        bytes -= to_gbk(character).size();
        if (bytes < 0) break;
        kept += character.size();
    }
    return text.first(kept).toString();
}

}  // namespace ledgerbox
