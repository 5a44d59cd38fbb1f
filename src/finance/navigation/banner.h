#pragma once

#include <QPainter>
#include <QWidget>

namespace ledgerbox {

// The program's mark and name on blue, with a line of text under them and perhaps two at the right.
void paint_banner(QPainter& painter, const QRect& area, const QString& subtitle, const QString& aside = {});

class Banner : public QWidget {
public:
    explicit Banner(QString subtitle) : subtitle_(std::move(subtitle)) { setMinimumSize(400, 104); }

private:
    void paintEvent(QPaintEvent*) override;

    QString subtitle_;
};

}  // namespace ledgerbox
