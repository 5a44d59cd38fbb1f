#pragma once

#include <QColor>
#include <QIcon>

namespace ledgerbox {

namespace colors {
inline constexpr QColor accent(0x1f, 0x66, 0xb3);
inline constexpr QColor ink(0x1f, 0x29, 0x37);
inline constexpr QColor muted(0x5f, 0x6b, 0x7a);
inline constexpr QColor rule(0xd5, 0xdb, 0xe3);
inline constexpr QColor paper(0xf3, 0xf5, 0xf8);
inline constexpr QColor shade(0xe9, 0xee, 0xf5);
inline constexpr QColor selection(0xd6, 0xe7, 0xfa);
}  // namespace colors

// The light look, the Chinese face, and Chinese texts for Qt's own buttons and dialogs.
// A widget's "role" property picks a style: heading, figure or muted for a label, card for a frame.
void apply_theme();

// An installed face that has Chinese characters.
QString chinese_face();

// By the name of a file in platform/ui/icons, without its ending.
bool has_icon(const QString& name);
QIcon icon(const QString& name, QColor color = colors::accent);
QPixmap icon_picture(const QString& name, int size, QColor color = colors::accent);

}  // namespace ledgerbox
