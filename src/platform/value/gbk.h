#pragma once

#include <QByteArray>
#include <QString>

// Text is QString everywhere. These are for the few places where its GBK bytes count.
namespace ledgerbox {

// A character that GBK lacks becomes "?".
QByteArray to_gbk(QStringView text);
QString from_gbk(QByteArrayView bytes);

// The longest start of the text that fits into that many GBK bytes. No character is cut in half.
QString gbk_left(QStringView text, qsizetype bytes);

}  // namespace ledgerbox
