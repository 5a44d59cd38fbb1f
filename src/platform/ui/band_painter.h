#pragma once

#include <QPainter>
#include <map>

#include "platform/list/data_store.h"

namespace ledgerbox {

// Draws the objects of one band with the values of one row. The painter's unit is the layout's.
class BandPainter {
public:
    BandPainter(const Layout& layout, const DataStore& list) : layout_(layout), list_(list) {}

    void paint(QPainter& painter, const Band& band, double top, const Place& place);

private:
    void paint_object(QPainter& painter, const ReportObject& object, double top);
    void paint_text(QPainter& painter, const ReportObject& object, const QRectF& box);
    QString text_of(const ReportObject& object);
    Value evaluate(const QString& formula);
    template <class T>
    T value_of(const Property<T>& property);

    const Layout& layout_;
    const DataStore& list_;
    std::map<QString, Expression> compiled_;
    Place place_;
};

}  // namespace ledgerbox
