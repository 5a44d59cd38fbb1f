/*
 * Decides when the one bubble shows, and with which tool's text. Hover events caught by the event
 * filter, or moves relayed by the owner, reach pointer_moved(), which finds the tool and passes
 * its key to rest_on(). That starts waiting_, whose timeout starts showing_. Only refresh()
 * touches the bubble: it works out the display afresh from tracked_, showing_ and under_pointer_.
 * State refers to tools by key, since pointers into tools_ do not survive a change to the vector.
 */
#include "platform/ui/tooltips.h"

#include <QHoverEvent>
#include <algorithm>
#include <chrono>

namespace ledgerbox {
namespace {

using namespace std::chrono_literals;

constexpr auto wait_time = 500ms;
constexpr auto show_time = 10s;
constexpr int pointer_height = 18;

}  // namespace

Tooltips::Tooltips(Shown shown) : shown_(shown) {
    waiting_.setSingleShot(true);
    showing_.setSingleShot(true);
    waiting_.callOnTimeout(this, [this] {
        // under_pointer_ is set whenever waiting_ runs, because rest_on() stops the timer before
        // it leaves a tool.
        if (shown_ == Shown::in_active_window && !under_pointer_->control->isActiveWindow()) return;
        // The timer has to start before refresh(), which takes an active showing_ as the sign that
        // the tip is due.
        showing_.start(show_time);
        refresh();
    });
    showing_.callOnTimeout(this, [this] { refresh(); });
}

bool Tooltips::add(QWidget* control, int id, const QString& text, Moves moves) {
    if (!control) return false;
    tools_.push_back({{control, id}, text, control->rect(), moves});
    // Hover events, unlike mouse moves, also come while the pointer is over a child of the control.
    if (moves == Moves::watched) control->setAttribute(Qt::WA_Hover);
    control->installEventFilter(this);
    // One connection serves all tools of a control. By the time the signal comes the control is no
    // longer a full QWidget, so its pointer is only compared.
    connect(control, &QObject::destroyed, this, &Tooltips::remove_all_of, Qt::UniqueConnection);
    return true;
}

void Tooltips::remove_all_of(const QObject* control) {
    // The loop goes over a copy because remove() erases from tools_.
    for (const Tool& tool : std::vector(tools_)) {
        if (tool.key.control == control) remove(tool.key);
    }
}

void Tooltips::remove(Key key) {
    track(key, false);
    // A key left behind here would make rest_on() ignore a tool added later under the same key.
    if (under_pointer_ == key) rest_on(std::nullopt);
    std::erase_if(tools_, [key](const Tool& tool) { return tool.key == key; });
}

void Tooltips::set_text(Key key, const QString& text) {
    if (Tool* tool = find(key)) tool->text = text;
    refresh();
}

void Tooltips::set_area(Key key, QRect area) {
    if (Tool* tool = find(key)) tool->area = area;
}

void Tooltips::track(Key key, bool on) {
    if (on && find(key)) tracked_ = key;
    if (!on && tracked_ == key) tracked_.reset();
    refresh();
}

void Tooltips::set_track_position(QPoint on_screen) {
    track_position_ = on_screen;
    refresh();
}

void Tooltips::pointer_moved(const QWidget* control, QPoint position) {
    // Where areas overlap, the tool added first wins.
    const auto tool = std::ranges::find_if(tools_, [&](const Tool& each) {
        return each.key.control == control && each.area.contains(position);
    });
    if (tool == tools_.end()) {
        if (under_pointer_ && under_pointer_->control == control) rest_on(std::nullopt);
        return;
    }
    rest_on(tool->key);
    // A tip that is up stays where it appeared.
    if (!showing_.isActive()) pointer_position_ = control->mapToGlobal(position);
}

bool Tooltips::eventFilter(QObject* control, QEvent* event) {
    const bool is_under_pointer = under_pointer_ && under_pointer_->control == control;
    switch (event->type()) {
        case QEvent::HoverMove:
            if (std::ranges::any_of(tools_, [control](const Tool& tool) {
                    return tool.key.control == control && tool.moves == Moves::watched;
                })) {
                pointer_moved(static_cast<QWidget*>(control),
                              static_cast<QHoverEvent*>(event)->position().toPoint());
            }
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            if (is_under_pointer) rest_on(std::nullopt);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::WindowDeactivate:
            if (is_under_pointer) dismiss();
            break;
        default: break;
    }
    // The filter only watches; the control still gets each event.
    return false;
}

Tooltips::Tool* Tooltips::find(std::optional<Key> key) {
    const auto tool = std::ranges::find_if(tools_, [key](const Tool& each) { return each.key == key; });
    return tool == tools_.end() ? nullptr : &*tool;
}

void Tooltips::rest_on(std::optional<Key> key) {
    // Moves within a tool do not restart the wait, so it counts from the arrival.
    if (under_pointer_ == key) return;
    under_pointer_ = key;
    dismiss();
    if (key) waiting_.start(wait_time);
}

// The tip does not come back until the pointer has left its tool and returned.
void Tooltips::dismiss() {
    waiting_.stop();
    showing_.stop();
    refresh();
}

void Tooltips::refresh() {
    // A tracked tool goes before the one under the pointer, even if its text is empty and the
    // bubble therefore hides.
    const Tool* tool = find(tracked_ ? tracked_ : showing_.isActive() ? under_pointer_ : std::nullopt);
    if (!tool || tool->text.isEmpty()) {
        bubble_.hide();
    } else if (tracked_) {
        bubble_.show_at(track_position_, 0, tool->text, look_);
    } else {
        bubble_.show_at(pointer_position_, pointer_height, tool->text, look_);
    }
}

}  // namespace ledgerbox
