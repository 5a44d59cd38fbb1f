#include "system/widgets/xpbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/theme.h"
#include "system/widgets/button_pictures.h"

namespace ledgerbox {

uo_xpbutton::uo_xpbutton(const QString& text, const std::function<void(uo_xpbutton&)>& ue_init,
                         QWidget* parent)
    : QPushButton(text, parent), il_facecolor(colors::paper) {
    // Lifts the least size that the theme gives to ordinary buttons.
    setStyleSheet("min-width: -1; min-height: -1");
    setMouseTracking(true);
    if (ue_init) ue_init(*this);
    of_set_skin();
}

void uo_xpbutton::of_set_skin() {
    skin_ = find_skin(ii_skin);
    strip_ = skin_ ? of_load_skin(*skin_, il_facecolor) : QImage();
    il_picture = of_load_picture(is_picture, ii_picturesize);
    updateGeometry();
    of_redraw();
}

void uo_xpbutton::of_release_skin() {
    skin_ = nullptr;
    strip_ = il_picture = QImage();
    of_redraw();
}

void uo_xpbutton::of_set_checked(bool checked) {
    ib_checked = checked;
    of_redraw();
}

// Dragging out of the button lets it go, and dragging back in presses it again.
void uo_xpbutton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // The row of pixels just under the button still counts as inside.
    const bool inside = rect().adjusted(0, 0, 0, 1).contains(position);
    if (inside != ib_hover) set_state(inside, inside && (ib_pressed || event->buttons() & Qt::LeftButton));
    relay_to_tooltip(position);
}

void uo_xpbutton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    setFocus(Qt::MouseFocusReason);
    // No move has come before a second click on the same spot, yet dragging away must cancel that one too.
    set_state(true, true);
}

void uo_xpbutton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    ue_lbuttonup();
}

void uo_xpbutton::leaveEvent(QEvent*) {
    if (ib_hover) set_state(false, false);
}

void uo_xpbutton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) held_keys_.insert(key);
    if (held_keys_.isEmpty()) return QPushButton::keyPressEvent(event);
    set_state(ib_hover, true);
}

// Any key that comes up releases the button, whatever pressed it.
void uo_xpbutton::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
    if (event->isAutoRepeat()) return;
    held_keys_.remove(event->key());
    ue_lbuttonup();
}

// The release will now go elsewhere. Left pressed, the button would click when Tab next brought it the focus.
void uo_xpbutton::focusOutEvent(QFocusEvent* event) {
    held_keys_.clear();
    set_state(ib_hover, false);
    QPushButton::focusOutEvent(event);
}

void uo_xpbutton::resizeEvent(QResizeEvent*) { of_set_skin(); }

void uo_xpbutton::set_state(bool hover, bool pressed) {
    ib_hover = hover;
    ib_pressed = pressed;
    of_redraw();
}

void uo_xpbutton::ue_lbuttonup() {
    if (ib_pressed) QMetaObject::invokeMethod(this, &QPushButton::click, Qt::QueuedConnection);
    set_state(false, false);
}

void uo_xpbutton::relay_to_tooltip(QPoint position) {
    if (!iuo_tooltip || (ii_tipstyle != plain_tip && ii_tipstyle != balloon_tip)) return;
    iuo_tooltip->ii_tip_style =
        ii_tipstyle == balloon_tip ? uo_tooltip::balloon_style : uo_tooltip::plain_style;
    if (const Tool tool{iuo_tooltip, Tag, size()}; tool != tool_) {
        iuo_tooltip->of_addtool(this, Tag, 0);
        tool_ = tool;
    }
    iuo_tooltip->of_relaymsg(this, position);
}

}  // namespace ledgerbox
