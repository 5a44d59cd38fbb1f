#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/list/report_layout.h"

namespace ledgerbox {

// Shows the list's pages in the preview, from which they are printed or saved as a PDF.
void print(const DataStore& list);

class BandPainter;

// A list laid out on A4 sheets. A page is drawn only when it is asked for; the list must not change
// meanwhile.
class Pages {
public:
    explicit Pages(const DataStore& list);
    ~Pages();

    QString title() const { return list_.text(title_text); }
    int count() const { return int(page_starts_.size()); }
    QPageLayout page_layout() const;
    QSizeF sheet_size() const;  // pixels, 96 to the inch

    // Pages count from 1. The painter's unit is one such pixel.
    void paint(QPainter& painter, int page) const;
    // Each throws Failure when it cannot write.
    void print_to(QPagedPaintDevice& device, int first, int last) const;
    void save_pdf(const QString& path) const;

private:
    QRectF printable_area() const;

    const DataStore& list_;
    const Layout layout_;
    const std::vector<BandUse> body_;
    const std::unique_ptr<BandPainter> bands_;
    double scale_;  // from the layout's units to pixels, less if the layout is wider than the sheet
    std::vector<size_t> page_starts_;
};

}  // namespace ledgerbox
