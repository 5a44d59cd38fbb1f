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

}  // namespace ledgerbox
