#include "system/widgets/skin_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <map>

namespace ledgerbox {
namespace {

struct Ink {
    QRgb border;
    QRgb fill;
    QRgb ring = 0;  // a glow inside the border; 0 for none
};

constexpr Ink grey{0xc6c8cc, 0xeff0f2};

// The frames of each skin in their order: normal, pressed, disabled, hover, default. The fills are dark
// where the caption is white, and a middle tone where it may be either white or black.
const std::map<int, std::vector<Ink>> inks = {
    {0,
     {{0x5a7fb0, 0xdfeafa},
      {0x3d6399, 0xb4cbec},
      grey,
      {0x3d7fd6, 0xeef5ff, 0x9cc6fa},
      {0x2f5c9e, 0xcfe0f8, 0x7fa8e0}}},
    {1,
     {{0x6f7480, 0xe4e5ec},
      {0x555a66, 0xc3c5d1},
      grey,
      {0x6f7480, 0xf1f1f6, 0xf8c05c},
      {0x555a66, 0xe4e5ec, 0x9db9ea}}},
    {2,
     {{0x5d7a3a, 0xf3f1dc},
      {0x47612a, 0xd9d6b4},
      grey,
      {0x5d7a3a, 0xfbf9ea, 0xeba868},
      {0x47612a, 0xf3f1dc, 0xaac878}}},
    {3,
     {{0x8c2f36, 0xf8e6e4},
      {0x6e1f26, 0xe5b9b6},
      grey,
      {0x8c2f36, 0xfdf2f0, 0xf2a08c},
      {0x6e1f26, 0xf8e6e4, 0xcf7a7e}}},
    {4,
     {{0x1f4e87, 0xf1f3f5},
      {0x173c69, 0xd3d9e0},
      grey,
      {0x1f4e87, 0xfafbfc, 0xf8c05c},
      {0x173c69, 0xf1f3f5, 0x8fb4ee}}},
    {5, {{0x7d93b2, 0xe6edf7}, {0x24508f, 0x4f82cc}, grey, {0x24508f, 0x2f6fd0}, {0x1b3c6b, 0x28569c}}},
    {6,
     {{0x3f8f8a, 0xdff3f1},
      {0x2c6e6a, 0xa9d8d4},
      grey,
      {0x2c9c94, 0xc6f0ec},
      {0x2c6e6a, 0xdff3f1, 0x74c4be}}},
    {7,
     {{0x93a5cf, 0xf4f7fe},
      {0x6379b0, 0xccd7f2},
      grey,
      {0x6379b0, 0xe0e9ff},
      {0x4a619c, 0xf4f7fe, 0xb5c4ea}}},
    {8,
     {{0x85799c, 0xebe7f2},
      {0x4b3a70, 0x8b76b8},
      grey,
      {0x4b3a70, 0x654f99},
      {0x4b3a70, 0xebe7f2, 0xb5a6d6}}},
    {10,
     {{0xa89a80, 0xf5efe2},
      {0x9a5a14, 0xf3cf9a},
      grey,
      {0x8a4c0c, 0xb86614},
      {0x9a5a14, 0xf5efe2, 0xeec088}}},
    // Hover, pressed, latched.
    {11, {{0x8fb0dc, 0xe6f0fd}, {0x4f7cba, 0xb9d2f3}, {0xc9963c, 0xfde7b8}}},
};

// All the shading lies in the top and bottom bands. A flat middle joins them without a seam, whether
// it is stretched or cut to the height of the button.
QLinearGradient shading(const Skin& skin, QColor fill, bool sunken) {
    const double band = static_cast<double>(skin.edge) / skin.frame.height();
    QLinearGradient gradient(0, 0, 0, skin.frame.height());
    gradient.setStops({{0, sunken ? fill.darker(118) : fill.lighter(118)},
                       {band, fill},
                       {1 - band, fill},
                       {1, sunken ? fill.lighter(106) : fill.darker(114)}});
    return gradient;
}

void draw_frame(QPainter& painter, const Skin& skin, int index, const Ink& ink) {
    const QRect frame = skin.frame_rect(index);
    const QRect line = frame.adjusted(0, 0, -1, -1);
    painter.fillRect(frame, shading(skin, ink.fill, index == frames::pressed));
    if (ink.ring != 0) {
        painter.setPen(QColor(ink.ring));
        for (const int inset : {1, 2}) painter.drawRect(line.adjusted(inset, inset, -inset, -inset));
    }
    painter.setPen(QColor(ink.border));
    painter.drawRect(line);
    // The border has to go round the pixels that the face colour will take.
    if (skin.corners == Skin::Corners::three_pixels) {
        const QRect inner = frame.adjusted(1, 1, -1, -1);
        painter.drawPoints(
            QPolygon{inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()});
    }
}

}  // namespace

QImage draw_skin(const Skin& skin) {
    QImage strip(skin.strip_size(), QImage::Format_RGB32);
    QPainter painter(&strip);
    int index = 0;
    for (const Ink& ink : inks.at(skin.number)) draw_frame(painter, skin, index++, ink);
    return strip;
}

}  // namespace ledgerbox
