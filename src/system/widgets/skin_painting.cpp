#include "system/widgets/skin_painting.h"

#include <algorithm>

namespace ledgerbox {

void paint_frame(QPainter& painter, QSize face, const Skin& skin, const QImage& strip, int frame) {
    const QRect source = skin.frame_rect(frame);
    const int edge = skin.edge;
    const int face_middle = face.height() - 2 * edge;
    const int source_middle = source.height() - 2 * edge;

    // One upright slice: its top band, `middle` rows of the frame fitted between, its bottom band.
    const auto paint_slice = [&](int x, int source_x, int width, int middle) {
        if (face_middle > 0) {
            painter.drawImage(QRect(x, edge, width, face_middle), strip,
                              QRect(source_x, edge, width, middle));
        }
        painter.drawImage(x, 0, strip, source_x, 0, width, edge);
        painter.drawImage(x, face.height() - edge, strip, source_x, source.height() - edge, width, edge);
    };

    paint_slice(0, source.left(), edge, source_middle);
    // On a low button the tiles are cut short rather than squeezed. The right edge covers the end of the
    // last.
    const int tile = source.width() - 2 * edge;
    for (int x = edge; x < face.width() - edge; x += tile) {
        paint_slice(x, source.left() + edge, tile, std::min(source_middle, face_middle));
    }
    paint_slice(face.width() - edge, source.left() + source.width() - edge, edge, source_middle);
}

}  // namespace ledgerbox
