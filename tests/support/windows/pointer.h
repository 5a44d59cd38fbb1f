#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "platform/ui/tip_bubble.h"

// The mouse pointer, the tips that it brings up, and what a widget has painted.
namespace ledgerbox {

inline void move_pointer(QWidget& control, QPoint position, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, position, control.mapToGlobal(position), Qt::NoButton, held, {});
    QApplication::sendEvent(&control, &move);
}

inline void leave(QWidget& control) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&control, &event);
}

inline TipBubble* visible_tip() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* bubble = dynamic_cast<TipBubble*>(window); bubble && bubble->isVisible()) return bubble;
    }
    return nullptr;
}

// The text of the tip once it has had time to appear; empty if none does.
inline QString awaited_tip() {
    constexpr int well_after_the_delay_ms = 1000;
    std::ignore = QTest::qWaitFor([] { return visible_tip() != nullptr; }, well_after_the_delay_ms);
    QApplication::processEvents();
    return visible_tip() ? visible_tip()->text() : QString();
}

// The smallest rectangle around all the pixels of that colour.
inline QRect area_of(const QImage& picture, const QColor& color) {
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == color.rgba()) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

}  // namespace ledgerbox
