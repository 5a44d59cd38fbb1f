#pragma once

#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <functional>
#include <optional>

#include "system/widgets/button_skins.h"
#include "system/widgets/tooltip.h"

namespace ledgerbox {

// A command button that paints itself from a skin, with a picture beside its caption and a tooltip.
// Its `clicked` signal comes after the event that released it, when it is at rest again.
class uo_xpbutton : public QPushButton {
public:
    static constexpr int no_tip = 0;
    static constexpr int plain_tip = 1;
    static constexpr int balloon_tip = 2;

    // `ue_init` is the place to make the settings below.
    explicit uo_xpbutton(const QString& text, const std::function<void(uo_xpbutton&)>& ue_init = {},
                         QWidget* parent = nullptr);

    // A later change to these shows after of_set_skin(), or when the button is resized.
    int ii_skin = 0;
    QString is_picture;  // see of_load_picture()
    int ii_picturesize = 16;
    QColor il_facecolor;

    bool ib_focusrect = false;
    QString Tag;  // the text of the tooltip
    int ii_tipstyle = no_tip;
    QPointer<uo_tooltip> iuo_tooltip;  // the window's; without one there is no tip

    void of_set_skin();
    // Leaves the plain face and no picture.
    void of_release_skin();
    // Latches a button of the toolbar skin down.
    void of_set_checked(bool checked);
    void of_redraw() { update(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the tooltip object was last told of this button.
    struct Tool {
        QPointer<uo_tooltip> tooltip;
        QString text;
        QSize size;
        bool operator==(const Tool&) const = default;
    };

    void set_state(bool hover, bool pressed);
    void ue_lbuttonup();
    void relay_to_tooltip(QPoint position);

    // In xpbutton_painting.cpp.
    std::optional<int> current_frame() const;
    QColor caption_color() const;
    int picture_size() const;
    int caption_indent() const;
    void of_paint(QPainter& painter) const;
    void draw_picture(QPainter& painter) const;
    void draw_caption(QPainter& painter) const;
    void of_draw_focus(QPainter& painter) const;

    bool ib_hover = false;
    bool ib_pressed = false;
    bool ib_checked = false;
    QSet<int> held_keys_;  // those of Space and Enter that are down

    const Skin* skin_ = nullptr;
    QImage strip_;
    QImage il_picture;
    Tool tool_;
};

}  // namespace ledgerbox
