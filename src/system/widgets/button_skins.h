#pragma once

#include <QColor>
#include <QImage>

// The skins of uo_xpbutton. A skin is a strip of equal frames, one for each state of the button.
namespace ledgerbox {

// The skins that have rules of their own, by their number.
namespace skins {
constexpr int platinum = 1;
constexpr int bold = 5;
constexpr int devoir = 8;
constexpr int none = 9;
constexpr int tab = 10;
constexpr int toolbar = 11;
constexpr int count = 12;
}  // namespace skins

// The frames of a strip, from the left. The toolbar skin has only the three of its own.
namespace frames {
constexpr int normal = 0, pressed = 1, disabled = 2, hover = 3, default_button = 4;
constexpr int toolbar_hover = 0, toolbar_latched = 2;
}  // namespace frames

struct Skin {
    // How many pixels at each corner of a frame lie outside the button and take the face colour.
    enum class Corners { square, one_pixel, three_pixels };

    int number;
    const char* name;
    QSize frame;
    int edge;  // the band around a frame that keeps its thickness at any size of button
    Corners corners;
    int frame_count = 5;

    QSize strip_size() const { return {frame.width() * frame_count, frame.height()}; }
    QRect frame_rect(int index) const { return {QPoint(index * frame.width(), 0), frame}; }
};

// Null for skins::none and for a number that no skin has: both mean the plain face.
const Skin* find_skin(int number);

// The skin's strip, its corners in the face colour unless that is black. Where the skin is named after
// a bitmap file and that file is found from the current directory, it replaces the built-in drawing.
QImage of_load_skin(const Skin& skin, const QColor& face_color);

}  // namespace ledgerbox
