/*
 * Finds a skin by its number and supplies its strip of frames, ready to be cut up for painting.
 * find_skin searches a constant table, and of_load_skin takes the entry found there. The strip
 * comes from a bitmap file or, failing that, from draw_skin, and its corners are then painted over
 * in the face colour. The table is the one source of the frame measures, for loading, drawing and
 * painting alike.
 */
#include "system/widgets/button_skins.h"

#include <algorithm>

#include "system/widgets/button_pictures.h"
#include "system/widgets/skin_drawing.h"

namespace ledgerbox {
namespace {

using enum Skin::Corners;

// Number 9 is left out, so find_skin(9) gives null. A skin added here also needs its inks in
// skin_drawing.cpp, where a missing number makes at() throw.
constexpr Skin skin_table[] = {
    {0, "RESOURCE_XP_Corona", {90, 25}, 5, three_pixels},
    {1, "RESOURCE_XP_Platinum", {18, 21}, 5, one_pixel},
    {2, "RESOURCE_XP_homested", {18, 21}, 5, one_pixel},
    {3, "RESOURCE_XP_darkred", {18, 21}, 5, one_pixel},
    {4, "RESOURCE_XP_blue", {18, 21}, 5, one_pixel},
    {5, "bmp\\xp_button.bmp", {40, 29}, 3, one_pixel},
    {6, "bmp\\xp_button1.bmp", {90, 24}, 4, one_pixel},
    {7, "bmp\\xp_buttonmsn.bmp", {36, 27}, 4, square},
    {8, "bmp\\xp_buttonDevoir.bmp", {33, 24}, 9, one_pixel},
    {10, "bmp\\xp_Cotabbtn.bmp", {99, 22}, 5, square},
    {11, "bmp\\xp_toolbar.bmp", {39, 37}, 5, one_pixel, 3},
};

// paint_frame steps by the width of this middle, 18 - 2 * 5 = 8 for skin 1; a width of zero would
// keep its loop from ending.
static_assert(std::ranges::all_of(skin_table,
                                  [](const Skin& skin) { return skin.frame.width() > 2 * skin.edge; }),
              "A frame needs a middle to tile the face with");

// The pixels of the top left corner; the other corners mirror them.
QList<QPoint> corner_pixels(Skin::Corners corners) {
    switch (corners) {
        case one_pixel: return {{0, 0}};
        case three_pixels: return {{0, 0}, {0, 1}, {1, 0}};
        default: return {};
    }
}

void of_paint_corners(QImage& strip, const Skin& skin, const QColor& color) {
    for (int index = 0; index < skin.frame_count; ++index) {
        const QRect frame = skin.frame_rect(index);
        for (const QPoint pixel : corner_pixels(skin.corners)) {
            // QRect::right() is the last pixel inside: frame 1 of skin 0 runs from 90 to 179, so
            // the pixel (1, 0) is painted at 91 and 178.
            for (const int x : {frame.left() + pixel.x(), frame.right() - pixel.x()}) {
                strip.setPixelColor(x, frame.top() + pixel.y(), color);
                strip.setPixelColor(x, frame.bottom() - pixel.y(), color);
            }
        }
    }
}

}  // namespace

const Skin* find_skin(int number) {
    const auto skin = std::ranges::find(skin_table, number, &Skin::number);
    return skin == std::end(skin_table) ? nullptr : skin;
}

QImage of_load_skin(const Skin& skin, const QColor& face_color) {
    const QString name = skin.name;
    QImage strip = name.endsWith(".bmp") ? load_bitmap(name, skin.strip_size()) : QImage();
    // Reached both by names that are no bitmap file and by bitmaps that failed to load.
    if (strip.isNull()) strip = draw_skin(skin);
    if (face_color.isValid() && face_color != Qt::black) of_paint_corners(strip, skin, face_color);
    return strip;
}

}  // namespace ledgerbox
