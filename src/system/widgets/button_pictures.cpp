#include "system/widgets/button_pictures.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "platform/ui/theme.h"

namespace ledgerbox {
namespace {

QString with_forward_slashes(QString file) { return file.replace('\\', '/'); }

// An icon file holds several sizes: take the smallest that need not be enlarged, or else the largest.
QImage load_icon(const QString& file, int size) {
    QImageReader reader(with_forward_slashes(file), "ico");
    QImage best;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        const QImage image = reader.read();
        const int width = image.width();
        if (best.width() < size ? width > best.width() : width >= size && width < best.width()) best = image;
    }
    return best.isNull() ? best : best.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRgb of_get_mask_color(const QImage& bitmap) { return bitmap.pixel(0, 0); }

QImage masked(QImage bitmap) {
    if (bitmap.isNull()) return bitmap;
    const QRgb mask_color = of_get_mask_color(bitmap);
    bitmap.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* const line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        std::replace(line, line + bitmap.width(), mask_color, qRgba(0, 0, 0, 0));
    }
    return bitmap;
}

// The icons are thin lines: a white rim keeps them visible on the dark frames.
QImage stock_picture(QString name, int size) {
    name = name.remove('!').toLower();
    if (!has_icon(name)) return {};
    const QPixmap rim = icon_picture(name, size, Qt::white);
    QImage picture = rim.toImage();
    QPainter painter(&picture);
    for (const QPoint offset : {QPoint(-1, 0), {1, 0}, {0, -1}, {0, 1}}) painter.drawPixmap(offset, rim);
    painter.drawPixmap(0, 0, icon_picture(name, size));
    return picture;
}

}  // namespace

QImage of_load_picture(const QString& name, int size) {
    if (size <= 0) return {};
    if (name.contains(".ico", Qt::CaseInsensitive)) return load_icon(name, size);
    if (name.contains(".bmp", Qt::CaseInsensitive)) return masked(load_bitmap(name, {size, size}));
    if (name.contains('!')) return stock_picture(name, size);
    return {};
}

QImage load_bitmap(const QString& file, QSize size) {
    const QImage bitmap(with_forward_slashes(file), "bmp");
    // Smoothing would blend the mask colour into its neighbours, and one frame of a skin into the next.
    return bitmap.isNull() ? bitmap : bitmap.scaled(size).convertToFormat(QImage::Format_RGB32);
}

}  // namespace ledgerbox
