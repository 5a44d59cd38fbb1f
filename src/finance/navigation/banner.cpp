/*
 * Paints the program's banner with its gradient, circles, icon, name and texts; the widget only
 * supplies its rectangle and subtitle, so other painters can use the same drawing.
 */
#include "finance/navigation/banner.h"

#include <QPainterPath>

#include "platform/ui/theme.h"

namespace ledgerbox {

void paint_banner(QPainter& painter, const QRect& area, const QString& subtitle, const QString& aside) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(area, 12, 12);
    QLinearGradient blue(area.topLeft(), area.bottomRight());
    blue.setStops({{0, QColor(0x14, 0x43, 0x7c)}, {1, QColor(0x2b, 0x7f, 0xd4)}});
    painter.fillPath(shape, blue);
    // Filled circles of nearly transparent white overlap, so the surface brightens in steps
    // towards the lower right corner. Intersecting keeps them inside the rounded shape.
    for (const int radius : {90, 150, 230}) {
        QPainterPath ring;
        ring.addEllipse(QPointF(area.right() - 40, area.bottom() + 30), radius, radius);
        painter.fillPath(ring.intersected(shape), QColor(255, 255, 255, 12));
    }

    // The texts start 18 pixels right of the icon: 26 + 60 + 18 = 104.
    const int middle = area.center().y(), left = area.left() + 104;
    painter.drawPixmap(area.left() + 26, middle - 30, icon_picture("ledgerbox", 60));
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(0xd6, 0xe7, 0xfa));
    painter.drawText(left, middle + 24, subtitle);
    painter.setPen(Qt::white);
    // Cutting 26 pixels off the bottom here, and off the top for the other text, moves their
    // centres 13 pixels up and down.
    painter.drawText(area.adjusted(0, 0, -30, -26), Qt::AlignRight | Qt::AlignVCenter,
                     aside.section(u'\n', 0, 0));
    painter.drawText(area.adjusted(0, 26, -30, 0), Qt::AlignRight | Qt::AlignVCenter,
                     aside.section(u'\n', 1));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(left, middle - 3, "Ledgerbox 进销存");
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_banner(painter, rect(), subtitle_);
}

}  // namespace ledgerbox
