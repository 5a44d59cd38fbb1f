/*
 * Measures the button and paints it in layers: face, picture, caption, then the focus line, each
 * over the one before. What is drawn follows from the hover, pressed and checked flags that the
 * event handlers keep, and from the skin, strip and picture that of_set_skin() loads; nothing here
 * changes them. current_frame() chooses between a frame of the strip and the plain face. The size
 * hint and the caption share caption_indent(), so the room asked for and the room used agree.
 */
#include <qdrawutil.h>

#include <QPainter>
#include <algorithm>

#include "system/widgets/skin_painting.h"
#include "system/widgets/xpbutton.h"

namespace ledgerbox {
namespace {

constexpr QColor highlight(0xff, 0xff, 0xff);
constexpr QColor shadow(0x8a, 0x94, 0xa1);
constexpr QPoint one_down{1, 1};
constexpr int caption_flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

// The picture's shape in one colour. Its near-white parts are left out, so that its detail survives.
QImage silhouette(const QImage& picture, QColor color) {
    // Compared with the weighted grey, not with the single channels: pure yellow comes to 215 and
    // is still drawn.
    constexpr int near_white = 224;
    QImage shape(picture.size(), QImage::Format_ARGB32);
    // Without the ratio a picture made for a dense screen would be drawn larger than its original.
    shape.setDevicePixelRatio(picture.devicePixelRatio());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            color.setAlpha(qGray(pixel.rgb()) < near_white ? pixel.alpha() : 0);
            shape.setPixelColor(x, y, color);
        }
    }
    return shape;
}

}  // namespace

QSize uo_xpbutton::sizeHint() const {
    constexpr QSize usual{75, 23};
    constexpr QMargins padding{10, 5, 10, 5};
    const QSize caption = fontMetrics().size(caption_flags, text());
    const QSize content(caption_indent() + caption.width(), std::max(caption.height(), picture_size()));
    // With a 16 pixel picture and a caption 30 wide this is 19 + 30 + 20 = 69, raised to 75.
    // Without a caption the invalid QSize() raises nothing, and the button may be as small as its
    // picture and padding.
    return content.grownBy(padding).expandedTo(text().isEmpty() ? QSize() : usual);
}

void uo_xpbutton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    of_paint(painter);
    if (!il_picture.isNull()) draw_picture(painter);
    draw_caption(painter);
    if (hasFocus() && (ib_focusrect || ii_skin == skins::platinum)) of_draw_focus(painter);
}

// No frame means the plain face.
std::optional<int> uo_xpbutton::current_frame() const {
    if (!skin_) return std::nullopt;
    // This strip has three frames, so the general rules below, which can ask for frame 3 or 4,
    // must not be reached with it.
    if (skin_->number == skins::toolbar) {
        if (ib_checked) return isEnabled() ? std::optional(frames::toolbar_latched) : std::nullopt;
        if (ib_pressed) return frames::pressed;
        return ib_hover ? std::optional(frames::toolbar_hover) : std::nullopt;
    }
    // The order is the precedence: disabled outranks pressed, pressed outranks hover, and hover
    // outranks default.
    if (!isEnabled()) return frames::disabled;
    if (ib_pressed) return frames::pressed;
    if (ib_hover) return frames::hover;
    return isDefault() ? frames::default_button : frames::normal;
}

QColor uo_xpbutton::caption_color() const {
    const int skin = skin_ ? skin_->number : skins::none;
    // These conditions follow the fills in skin_drawing.cpp and must change with them. The tab
    // skin, for one, is dark under the pointer but light when pressed, so its caption turns black
    // again.
    const bool on_dark_frame = (skin == skins::bold && (ib_hover || isDefault())) ||
                               (skin == skins::devoir && ib_hover) ||
                               (skin == skins::tab && ib_hover && !ib_pressed);
    return on_dark_frame ? Qt::white : Qt::black;
}

// Counted in layout pixels: an image 32 wide at ratio 2 gives 16. No picture gives 0.
int uo_xpbutton::picture_size() const { return qRound(il_picture.deviceIndependentSize().width()); }

int uo_xpbutton::caption_indent() const { return il_picture.isNull() ? 0 : picture_size() + 3; }

void uo_xpbutton::of_paint(QPainter& painter) const {
    // A frame is returned only when skin_ is set, so the pointer can be followed here.
    if (const auto frame = current_frame()) return paint_frame(painter, size(), *skin_, strip_, *frame);
    painter.fillRect(rect(), il_facecolor);
    if (!ib_pressed && !ib_hover) return;
    QPalette border;
    border.setColor(QPalette::Light, highlight);
    border.setColor(QPalette::Dark, shadow);
    qDrawShadePanel(&painter, rect(), border, ib_pressed);
}

void uo_xpbutton::draw_picture(QPainter& painter) const {
    const int size = picture_size();
    // Pictures under 20 pixels end at the same place, 22 from the left: one of 16 starts at 6.
    // Larger ones start at 4.
    const int beside_caption = size < 20 ? 22 - size : 4;
    const QPoint place(text().isEmpty() ? (width() - size) / 2 : beside_caption, (height() - size + 2) / 2);
    if (ib_pressed || isEnabled())
        return painter.drawImage(ib_pressed ? place + one_down : place, il_picture);
    // The light copy goes first, so that the dark one covers all but its lower right rim and the
    // picture looks engraved.
    painter.drawImage(place + one_down, silhouette(il_picture, highlight));
    painter.drawImage(place, silhouette(il_picture, shadow));
}

void uo_xpbutton::draw_caption(QPainter& painter) const {
    const QRect place = rect().adjusted(caption_indent(), 0, 0, 0);
    const auto draw = [&](const QColor& color, bool lowered) {
        painter.setPen(color);
        painter.drawText(lowered ? place.translated(one_down) : place, caption_flags, text());
    };
    if (isEnabled()) return draw(caption_color(), ib_pressed);
    draw(highlight, true);
    draw(shadow, false);
}

void uo_xpbutton::of_draw_focus(QPainter& painter) const {
    constexpr int inset = 4;
    QPen dots(caption_color());
    // The default square cap would lengthen each dash and close the gaps of one pixel.
    dots.setDashPattern({1, 1});
    dots.setCapStyle(Qt::FlatCap);
    painter.setPen(dots);
    // An outline reaches one pixel beyond its rectangle's width and height. The extra 1 makes up
    // for that and leaves 4 clear pixels on all sides.
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace ledgerbox
