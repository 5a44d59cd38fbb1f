/*
 * Makes windows by class name and keeps the list of those that are open. open_window() reuses a
 * window or passes on to reopen_window(), which closes the old one and calls create(). A new
 * window joins `opened` before its open() runs, and forget() takes it out when it closes or is
 * destroyed.
 */
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QWindow>

#include "platform/ui/window.h"
#include "platform/value/failure.h"

namespace ledgerbox {
namespace {

constexpr auto owner_property = "owner";

// WindowClass objects register while statics are being initialised, in no fixed order between
// source files; a static inside a function exists from its first use.
QMap<QString, WindowRegistry::Factory>& factories() {
    static QMap<QString, WindowRegistry::Factory> by_name;
    return by_name;
}

// In order of opening, and not owning: a window that has been shown deletes itself after closing.
std::vector<Window*> opened;

void bring_to_front(Window& window) {
    // Only the minimized bit is cleared, so a maximized window stays maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

Window* active_window() {
    // The active window may be none of ours, such as a message box; then the latest opened stands
    // in.
    const auto active = std::ranges::find(opened, QApplication::activeWindow());
    return active != opened.end() ? *active : opened.empty() ? nullptr : opened.back();
}

}  // namespace

Window* open_window(const QString& class_name, const QString& parameter) {
    Window* window = find_window(class_name);
    if (!window || window->parameter() != parameter) return reopen_window(class_name, parameter);
    bring_to_front(*window);
    return window;
}

Window* reopen_window(const QString& class_name, const QString& parameter) {
    // close() runs closeEvent() before it returns, so the old window has left `opened` when the
    // new one is made.
    if (Window* old = find_window(class_name); old && !old->close()) {
        bring_to_front(*old);
        return nullptr;
    }
    return WindowRegistry::create(class_name, parameter);
}

Window* find_window(const QString& class_name) {
    const auto found = std::ranges::find(opened, class_name, &Window::class_name);
    return found == opened.end() ? nullptr : *found;
}

std::vector<Window*> open_windows() { return opened; }

void WindowRegistry::add_class(const QString& class_name, Factory factory) {
    factories()[class_name] = std::move(factory);
}

QStringList WindowRegistry::class_names() { return factories().keys(); }

Window* WindowRegistry::create(const QString& class_name, const QString& parameter) {
    const Factory factory = factories().value(class_name);
    if (!factory) throw Failure("没有这个窗口：" + class_name);
    // Taken before the new window is listed, or active_window() could return that one.
    const QPointer<Window> opener = active_window();
    // Owned here until open() has succeeded: if it throws or closes the window, the window is
    // deleted on the way out.
    std::unique_ptr<Window> made(factory());
    made->parameter_ = parameter;
    opened.push_back(made.get());
    made->open();
    if (made->is_closed()) return nullptr;

    Window* window = made.release();
    const auto frame = std::ranges::find(opened, Window::Kind::Frame, &Window::kind_);
    // A dialog stays above its opener, other windows above the frame if there is one.
    Window* below = window->isModal() ? opener.data() : frame != opened.end() ? *frame : nullptr;
    if (below && below != window && window->kind_ != Window::Kind::Sheet) {
        window->winId();  // there is no handle before this
        window->windowHandle()->setTransientParent(below->window()->windowHandle());
    }
    // Kept by name, so that an owner closed in the meantime is simply not found.
    if (opener) window->setProperty(owner_property, opener->class_name());
    window->present();
    return window;
}

void WindowRegistry::forget(Window& window) { std::erase(opened, &window); }

// The keyboard goes back to where the operator came from, unless a later window has it.
void WindowRegistry::activate_owner(Window& window) {
    const Window* active = dynamic_cast<Window*>(QApplication::activeWindow());
    if (active && !active->is_closed()) return;
    Window* owner = find_window(window.property(owner_property).toString());
    // A modal window blocks the others, so it goes before the owner.
    if (!opened.empty() && (!owner || opened.back()->isModal())) owner = opened.back();
    if (owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace ledgerbox
