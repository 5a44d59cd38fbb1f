#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Scrambles the GBK bytes of a text with a key. This hides a text from a casual look and no more: it is
// not for passwords. A null text or key gives the empty result; an empty key is a key like any other.
namespace ledgerbox {

// The result is bytes, because it is seldom valid GBK.
QByteArray f_encrypt(const std::optional<QString>& text, const std::optional<QString>& key);
QString f_decrypt(const std::optional<QByteArray>& scrambled, const std::optional<QString>& key);

}  // namespace ledgerbox
