/*
 * Draws one band for one row of a list. paint stores the place, and from then on properties,
 * formulas and column values are read for that place, so the helpers work only under a paint call.
 * Boxes and lines are drawn in the layout's unit, while text is measured and drawn in pixels.
 */
#include "platform/ui/band_painter.h"

#include <QFontMetricsF>

#include "platform/list/report_layout.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/theme.h"
#include "platform/value/display_format.h"

namespace ledgerbox {
namespace {

using Kind = ReportObject::Kind;

constexpr int text_margin = 4;  // pixels
constexpr int smallest_wrapped_size = 8;

// Nothing on paper may be cut off. A text that is too long wraps and shrinks; a figure only shrinks.
void draw_fitted(QPainter& painter, QFont font, const QRectF& room, int flags, const QString& text) {
    // Measures anew at each call, since font and flags change in the steps below.
    const auto size = [&] { return QFontMetricsF(font).boundingRect(room, flags, text).size(); };
    if (size().width() > room.width() && !(flags & Qt::AlignRight)) flags |= Qt::TextWrapAnywhere;
    while ((size().width() > room.width() || size().height() > room.height()) &&
           font.pixelSize() > smallest_wrapped_size)
        font.setPixelSize(font.pixelSize() - 1);
    const QSizeF needed = size();
    // What the smaller font could not achieve is left to scaling, down to 0.4. A text 150 wide in
    // a room of 100 gets 0.67; the rectangle is enlarged by the same factor, so that after scaling
    // it covers the room again.
    const double squeeze =
        std::max(std::min({1.0, room.width() / needed.width(), room.height() / needed.height()}), 0.4);
    painter.save();
    painter.setFont(font);
    painter.translate(room.topLeft());
    painter.scale(squeeze, squeeze);
    painter.drawText(QRectF({}, room.size() / squeeze), flags, text);
    painter.restore();
}

}  // namespace

// try_emplace builds the expression only the first time a formula is met; later rows reuse it with
// their own place.
Value BandPainter::evaluate(const QString& formula) {
    return compiled_.try_emplace(formula, formula, list_).first->second(place_);
}

// The constant also stands in when the expression yields null. Types other than text go through an
// integer, so for a flag any number but 0 means true.
template <class T>
T BandPainter::value_of(const Property<T>& property) {
    const Value value = property.expression.isEmpty() ? Value() : evaluate(property.expression);
    if (value.is_null()) return property.constant;
    if constexpr (std::is_same_v<T, QString>)
        return value.text();
    else
        return T(value.integer());
}

void BandPainter::paint(QPainter& painter, const Band& band, double top, const Place& place) {
    place_ = place;
    // Measured over the objects of all bands, so that the colour fills the full width even if this
    // band's own objects are narrower.
    int width = 0;
    for (const ReportObject& object : layout_.objects)
        width = std::max(width, object.x.constant + object.width.constant);
    if (const Color color = value_of(band.color); color != transparent)
        painter.fillRect(QRectF(0, top, width, band.height), QColor(QRgb(color)));
    for (const ReportObject& object : layout_.objects)
        if (object.band == band.name && value_of(object.visible)) paint_object(painter, object, top);
}

void BandPainter::paint_object(QPainter& painter, const ReportObject& object, double top) {
    const QRectF box(value_of(object.x), top + value_of(object.y), value_of(object.width),
                     value_of(object.height));
    if (object.kind == Kind::Line) {
        const auto style = object.pen == Pen::Solid    ? Qt::SolidLine
                           : object.pen == Pen::Dashed ? Qt::DashLine
                                                       : Qt::DotLine;
        painter.setPen(QPen(QColor(QRgb(value_of(object.color))), object.pen_width * 0.7, style));
        painter.drawLine(box.topLeft(), box.bottomRight());
        return;
    }
    if (const Color color = value_of(object.background); color != transparent)
        painter.fillRect(box, QColor(QRgb(color)));
    if (object.boxed) {
        // Divided by the scale to stay 0.7 pixels thick in every unit. The border follows the
        // background, which would otherwise cover it.
        painter.setPen(QPen(Qt::black, 0.7 / pixels_per_unit(layout_.units)));
        painter.drawRect(box);
    }
    paint_text(painter, object, box);
}

void BandPainter::paint_text(QPainter& painter, const ReportObject& object, const QRectF& box) {
    const QString text = text_of(object);
    if (text.isEmpty()) return;
    QFont font(chinese_face());
    font.setHintingPreference(QFont::PreferNoHinting);
    // Points to pixels at 96 to the inch: 9 becomes 12, and 16 becomes 21. Qt accepts only sizes
    // above 0.
    font.setPixelSize(std::max(value_of(object.font.size) * 4 / 3, 1));
    font.setBold(value_of(object.font.weight) >= 700);
    font.setItalic(value_of(object.font.italic));

    // The box is converted to pixels and the painter scaled back by the same factor. At 0.25 a box
    // of 400 units gives 100 pixels, of which the margins leave 92.
    const double pixels = pixels_per_unit(layout_.units);
    const QRectF room =
        QRectF(box.topLeft() * pixels, box.size() * pixels).adjusted(text_margin, 0, -text_margin, 0);
    painter.save();
    painter.scale(1 / pixels, 1 / pixels);
    painter.setPen(QColor(QRgb(value_of(object.color))));
    draw_fitted(painter, font, room, int(to_qt(value_of(object.alignment))), text);
    painter.restore();
}

QString BandPainter::text_of(const ReportObject& object) {
    if (object.kind == Kind::Compute) return formatted(evaluate(object.expression), value_of(object.format));
    if (object.kind != Kind::Column) return object.text;
    const int column = list_.column_index(object.name);
    // A column with a code table shows the text for its code, and its format is not applied.
    if (!list_.columns()[column].code_table.empty()) return list_.display_text(place_.row, column);
    return formatted(list_.item(place_.row, column), value_of(object.format));
}

}  // namespace ledgerbox
