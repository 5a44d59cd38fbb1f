#pragma once

#include <QPainter>

#include "system/widgets/button_skins.h"

namespace ledgerbox {

// Covers a face of any size with one frame of a strip. The corners are copied as they are; widths are
// tiled and heights stretched.
void paint_frame(QPainter& painter, QSize face, const Skin& skin, const QImage& strip, int frame);

}  // namespace ledgerbox
