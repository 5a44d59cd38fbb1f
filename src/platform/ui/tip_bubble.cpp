#include "platform/ui/tip_bubble.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace ledgerbox {
namespace {

constexpr QMargins padding{9, 6, 9, 6};
constexpr int stem_size = 12;
constexpr int stem_inset = 16;  // from the side of the balloon
constexpr int corner_radius = 6;
constexpr int icon_size = 16;
constexpr int spacing = 4;

QStyle::StandardPixmap standard_pixmap(TipIcon icon) {
    switch (icon) {
        case TipIcon::warning: return QStyle::SP_MessageBoxWarning;
        case TipIcon::error: return QStyle::SP_MessageBoxCritical;
        default: return QStyle::SP_MessageBoxInformation;
    }
}

QRect screen_around(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

}  // namespace

TipBubble::TipBubble()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TipBubble::show_at(QPoint anchor, int gap, const QString& text, const TipLook& look) {
    text_ = text;
    look_ = look;
    const QRect screen = screen_around(anchor);
    const int stem = look.balloon ? stem_size : 0;
    const QSize body = measure(screen.width());
    const int height = body.height() + stem;

    const bool above = anchor.y() + gap + height > screen.bottom() + 1;
    const int wanted_left = anchor.x() - (look.balloon ? stem_inset : 0);
    const int left = std::max(screen.left(), std::min(wanted_left, screen.right() + 1 - body.width()));
    setGeometry(left, above ? anchor.y() - height : anchor.y() + gap, body.width(), height);

    body_ = QRect(QPoint(0, above ? 0 : stem), body);
    stem_tip_ = QPoint(std::clamp(anchor.x() - left, 0, body.width() - 1), above ? height - 1 : 0);
    // A mask cuts the shape out on desktops that have no translucent windows too.
    const QPolygon shape = outline();
    setMask(QRegion(shape) + QRegion(shape.translated(1, 0)) + QRegion(shape.translated(0, 1)) +
            QRegion(shape.translated(1, 1)));
    update();
    show();
}

void TipBubble::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), look_.back_color);
    painter.setPen(look_.back_color.darker(170));
    painter.drawPolygon(outline());

    const QRect content = body_.marginsRemoved(padding);
    painter.setPen(look_.text_color);
    if (title_height_ > 0) {
        const QRect line(content.topLeft(), QSize(content.width(), title_height_ - spacing));
        if (look_.icon != TipIcon::none) {
            const QRect place(line.topLeft(), QSize(icon_size, line.height()));
            style()->standardIcon(standard_pixmap(look_.icon)).paint(&painter, place);
        }
        painter.setFont(title_font());
        painter.drawText(line.adjusted(icon_width(), 0, 0, 0), Qt::AlignVCenter, look_.title);
    }
    painter.setFont(look_.font);
    painter.drawText(content.adjusted(0, title_height_, 0, 0), text_flags(), text_);
}

QSize TipBubble::measure(int screen_width) {
    const int room = screen_width - padding.left() - padding.right();
    const int limit = look_.max_width > 0 ? std::min(look_.max_width, room) : room;
    QSize size = QFontMetrics(look_.font).boundingRect(QRect(0, 0, limit, 0), text_flags(), text_).size();

    title_height_ = 0;
    if (!look_.title.isEmpty()) {
        const QFontMetrics metrics(title_font());
        title_height_ = std::max(metrics.height(), icon_size) + spacing;
        size.rheight() += title_height_;
        size.setWidth(std::max(size.width(), icon_width() + metrics.horizontalAdvance(look_.title)));
    }
    if (look_.balloon) size.setWidth(std::max(size.width(), stem_inset + stem_size));
    return size.grownBy(padding);
}

int TipBubble::text_flags() const {
    return Qt::TextWordWrap | (look_.hide_mnemonics ? Qt::TextHideMnemonic : 0);
}

int TipBubble::icon_width() const { return look_.icon == TipIcon::none ? 0 : icon_size + spacing; }

QFont TipBubble::title_font() const {
    QFont font = look_.font;
    font.setBold(true);
    return font;
}

QPolygon TipBubble::outline() const {
    const QRect edge = body_.adjusted(0, 0, -1, -1);
    QPainterPath shape;
    if (!look_.balloon) {
        shape.addRect(edge);
        return shape.toFillPolygon().toPolygon();
    }
    shape.addRoundedRect(edge, corner_radius, corner_radius);
    const int base_x = std::clamp(stem_tip_.x(), corner_radius, edge.right() - corner_radius - stem_size);
    const int base_y = stem_tip_.y() == 0 ? edge.top() + 1 : edge.bottom();
    QPainterPath stem;
    stem.addPolygon(QPolygon{stem_tip_, {base_x, base_y}, {base_x + stem_size, base_y}, stem_tip_});
    return shape.united(stem).toFillPolygon().toPolygon();
}

}  // namespace ledgerbox
