#include "platform/ui/pages.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "platform/ui/band_painter.h"
#include "platform/ui/desktop.h"

namespace ledgerbox {
namespace {

constexpr double pixels_per_inch = 96;

int height_of(const Band* band) { return band ? band->height : 0; }

}  // namespace

void print(const DataStore& list) { desktop().preview(Pages(list)); }

Pages::Pages(const DataStore& list)
    : list_(list),
      layout_(report_layout(list)),
      body_(body_bands(layout_, list)),
      bands_(std::make_unique<BandPainter>(layout_, list)) {
    int width = 1;
    for (const ReportObject& object : layout_.objects)
        width = std::max(width, object.x.constant + object.width.constant);
    scale_ = std::min(pixels_per_unit(layout_.units), printable_area().width() / width);

    const double room = printable_area().height() / scale_ - height_of(find_band(layout_, "header")) -
                        height_of(find_band(layout_, "footer"));
    page_starts_ = {0};
    int used = 0;
    for (size_t index = 0; index < body_.size(); ++index) {
        if (used > 0 && used + body_[index].band->height > room) {
            page_starts_.push_back(index);
            used = 0;
        }
        used += body_[index].band->height;
    }
}

Pages::~Pages() = default;

QPageLayout Pages::page_layout() const {
    return {QPageSize(QPageSize::A4),
            layout_.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            {}};
}

QSizeF Pages::sheet_size() const {
    return page_layout().fullRect(QPageLayout::Inch).size() * pixels_per_inch;
}

QRectF Pages::printable_area() const {
    const PageSetup& page = layout_.page;
    return QRectF({}, sheet_size()) -
           QMarginsF(page.left, page.top, page.right, page.bottom) * pixels_per_unit(layout_.units);
}

void Pages::paint(QPainter& painter, int page) const {
    const size_t first = page_starts_.at(page - 1);
    const size_t end = page < count() ? page_starts_[page] : body_.size();
    painter.save();
    const auto restore = qScopeGuard([&] { painter.restore(); });
    painter.translate(printable_area().topLeft());
    painter.scale(scale_, scale_);

    double top = 0;
    const auto paint_band = [&](const Band* band, int row) {
        if (band) bands_->paint(painter, *band, top, {row, page, count()});
        top += height_of(band);
    };
    paint_band(find_band(layout_, "header"), first < end ? body_[first].row : 0);
    for (size_t index = first; index < end; ++index) paint_band(body_[index].band, body_[index].row);
    const Band* footer = find_band(layout_, "footer");
    top = printable_area().height() / scale_ - height_of(footer);
    paint_band(footer, first < end ? body_[end - 1].row : 0);
}

void Pages::print_to(QPagedPaintDevice& device, int first, int last) const {
    QPainter painter;
    if (!painter.begin(&device)) throw Failure("无法开始打印。");
    const double scale =
        std::min(device.width() / sheet_size().width(), device.height() / sheet_size().height());
    painter.scale(scale, scale);
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage()) throw Failure("打印中断。");
        paint(painter, page);
    }
    if (!painter.end()) throw Failure("打印中断。");
}

void Pages::save_pdf(const QString& path) const {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        writer.setTitle(title());
        writer.setPageLayout(page_layout());
        print_to(writer, 1, count());
    }
    if (!file.isOpen() || !file.commit())
        throw Failure(QString("无法写入 %1\n%2").arg(path, file.errorString()));
}

}  // namespace ledgerbox
