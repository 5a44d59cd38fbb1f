#pragma once

#include <QColor>
#include <QFont>
#include <QToolTip>
#include <QWidget>

namespace ledgerbox {

enum class TipIcon { none = 0, information = 1, warning = 2, error = 3 };

struct TipLook {
    bool balloon = false;         // rounded, with a stem that points at the place the tip speaks of
    bool hide_mnemonics = false;  // "&" marks an access key and is not shown
    QColor back_color = QToolTip::palette().color(QPalette::ToolTipBase);
    QColor text_color = QToolTip::palette().color(QPalette::ToolTipText);
    QFont font = QToolTip::font();
    int max_width = 0;  // of the text, in pixels; 0 leaves the limit to the screen
    QString title;
    TipIcon icon = TipIcon::none;  // shown only beside a title
};

// The small window in which a tip appears. QToolTip has one look for the whole program, and neither
// balloons nor titles.
class TipBubble : public QWidget {
public:
    TipBubble();

    // `anchor` is a point on the screen. The bubble keeps `gap` pixels below it, to clear a mouse
    // pointer, or goes above it where the screen ends.
    void show_at(QPoint anchor, int gap, const QString& text, const TipLook& look);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSize measure(int screen_width);
    int text_flags() const;
    int icon_width() const;
    QFont title_font() const;
    QPolygon outline() const;

    QString text_;
    TipLook look_;
    int title_height_ = 0;
    QRect body_;  // the window without the stem
    QPoint stem_tip_;
};

}  // namespace ledgerbox
