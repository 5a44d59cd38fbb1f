/*
 * Lays out a window according to its kind and carries it from its first showing to its deletion.
 * The constructor sets up the rows, the make and add functions fill them, and present() sets the
 * tab order and, except for a sheet, shows the window. Clicks look up their handler by the
 * button's name in events_, the same way that trigger() serves other windows. closeEvent() sets
 * closed_, which clicks and timer ticks check, and leaves the deletion to the event loop.
 */
#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "platform/ui/forms.h"
#include "platform/ui/theme.h"

namespace ledgerbox {
namespace {

// Centred on a 1366 x 768 screen, this leaves the frame's menu bar in view.
constexpr QSize page_size(1240, 624);

// Only a dialog is kept above another window, so a page is one too, but with a window's buttons.
Qt::WindowFlags flags_of(Window::Kind kind) {
    if (kind == Window::Kind::Page)
        return Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    return kind == Window::Kind::Dialog ? Qt::Dialog : Qt::Window;
}

// Declared ahead because the two overloads call each other.
void collect_tab_stops(QLayout& layout, std::vector<QWidget*>& stops);

// A widget that takes Tab is one stop, and its children are not looked at. Otherwise the order
// comes from its layout or, without one, from the order of its children.
void collect_tab_stops(QWidget& widget, std::vector<QWidget*>& stops) {
    if (widget.focusPolicy() & Qt::TabFocus)
        stops.push_back(&widget);
    else if (widget.layout())
        collect_tab_stops(*widget.layout(), stops);
    else
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow()) collect_tab_stops(*child, stops);
}

void collect_tab_stops(QLayout& layout, std::vector<QWidget*>& stops) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (item->widget()) collect_tab_stops(*item->widget(), stops);
        if (item->layout()) collect_tab_stops(*item->layout(), stops);
    }
}

}  // namespace

void f_windowcenter(QWidget& window) {
    // On a second screen the geometry does not start at 0, 0, hence the added corner. A window of
    // 1240 x 624 on a 1366 x 768 screen lands 63 pixels from the left and 72 from the top.
    const QRect screen = window.screen()->geometry();
    window.move(screen.topLeft() +
                QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2));
}

Window::Window(const QString& class_name, const QString& title, Kind kind)
    : QWidget(nullptr, flags_of(kind)), kind_(kind), body_(new QVBoxLayout), foot_(new QVBoxLayout) {
    setObjectName(class_name);
    auto* whole = new QVBoxLayout(this);
    whole->setSpacing(10);
    if (kind == Kind::Page || kind == Kind::Dialog) {
        // Plain windows, frames and sheets have no such row: commands_ stays null, so add_button()
        // is only for pages and dialogs.
        commands_ = new QHBoxLayout;
        commands_->setSpacing(8);
        commands_->addStretch();
        whole->setContentsMargins(kind == Kind::Page ? QMargins(14, 12, 14, 10) : QMargins(20, 18, 20, 16));
    } else {
        whole->setContentsMargins({});
    }
    if (kind == Kind::Page) {
        heading_ = new QLabel;
        heading_->setProperty("role", "heading");
        heading_->setTextFormat(Qt::PlainText);
        // However long a name in the title is, it gives way to the buttons.
        heading_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        commands_->insertWidget(0, heading_, 1);
        whole->addLayout(commands_);
        // An explicit resize sets Qt::WA_Resized, by which present() knows not to call
        // adjustSize().
        resize(page_size);
    }
    whole->addLayout(body_, 1);
    whole->addLayout(foot_);
    if (kind == Kind::Dialog) {
        whole->addLayout(commands_);
        setWindowModality(Qt::ApplicationModal);
    }
    set_title(title);
}

// This also covers a window that is destroyed without having closed, as when open() throws. After
// a normal close there is nothing left to erase.
Window::~Window() { WindowRegistry::forget(*this); }

void Window::set_title(const QString& title) {
    setWindowTitle(title);
    if (heading_) heading_->setText(title);
}

bool Window::trigger(const QString& event) {
    const auto found = events_.find(event);
    if (found != events_.end()) found->second();
    return found != events_.end();
}

void Window::when_closed(Window& listener, Handler handler) {
    // The pointer turns null when the listener is destroyed; is_closed() covers the time between
    // its closing and its deletion.
    after_close_.push_back([listener = QPointer<Window>(&listener), handler = std::move(handler)] {
        if (listener && !listener->is_closed()) handler();
    });
}

QPushButton& Window::make_button(const QString& name, const QString& text, const QString& icon_name,
                                 Handler clicked) {
    auto& button = make<QPushButton>(name, text);
    // The name is kept so that primary() can draw the same icon again in white.
    button.setProperty("icon_name", icon_name);
    button.setIcon(icon(icon_name));
    button.setAutoDefault(true);  // so that Enter presses it when it has the focus
    on(name, std::move(clicked));
    connect(&button, &QPushButton::clicked, this, [this, &button] {
        // Pressed by its Alt key too, it first ends the edit in progress.
        button.setFocus();
        // Moving the focus can run other code, which may close the window, so closed_ is read only
        // afterwards.
        if (!closed_) guarded([&] { trigger(button.objectName()); });
    });
    return button;
}

QPushButton& Window::add_button(const QString& name, const QString& text, const QString& icon,
                                Handler clicked) {
    QPushButton& button = make_button(name, text, icon, std::move(clicked));
    commands_->addWidget(&button);
    return button;
}

QPushButton& Window::add_close_button(const QString& name, const QString& text) {
    return add_button(name, text, "close", [this] { close(); });
}

QPushButton& Window::primary(QPushButton& button) {
    button.setProperty("role", "primary");
    button.setIcon(icon(button.property("icon_name").toString(), Qt::white));
    return button;
}

void Window::add_criterion(const QString& label, QWidget& control) {
    // The strip is made with the first criterion, so a window without criteria has no empty card.
    // It takes the index of body_ and pushes the body down.
    if (!criteria_) {
        auto* strip = new QFrame;
        strip->setProperty("role", "card");
        criteria_ = new QHBoxLayout(strip);
        criteria_->setContentsMargins(12, 8, 12, 8);
        criteria_->setSpacing(8);
        criteria_->addStretch();
        static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(body_), strip);
    }
    // The stretch stays last, so its index is where the next item goes. It is worked out anew for
    // each insertion: the first label goes to 0, its control to 1, the spacing to 2, and the
    // stretch ends at 3.
    const auto before_stretch = [this] { return criteria_->count() - 1; };
    if (!label.isEmpty()) criteria_->insertWidget(before_stretch(), new QLabel(label));
    criteria_->insertWidget(before_stretch(), &control);
    criteria_->insertSpacing(before_stretch(), 6);
}

QFormLayout& Window::add_form() { return add_form_to(*body_); }

HintLine& Window::add_hint(const QString& name, const QString& text) {
    auto& hint = make<HintLine>(name);
    hint.setText(text);
    foot_->addWidget(&hint);
    return hint;
}

// A second handler for the same event replaces the first.
void Window::on(const QString& event, Handler handler) { events_[event] = std::move(handler); }

void Window::start_timer(int milliseconds, Handler tick) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, tick = std::move(tick)] {
        // The timer lives until the window is deleted, so ticks can still come after it has
        // closed.
        if (!closed_) guarded(tick);
    });
    timer->start(milliseconds);
}

// Tab goes through the controls as they lie, whatever order they were made in. On a page the
// commands come last, after the criteria and the body that they act on.
void Window::present() {
    std::vector<QWidget*> stops, commands;
    collect_tab_stops(*layout(), stops);
    if (kind_ == Kind::Page) collect_tab_stops(*commands_, commands);
    // A page's commands are the first row of its layout, so their stops lead the list. With two
    // buttons, [x, y, a, b] becomes [a, b, x, y]. For other kinds `commands` is empty and nothing
    // moves.
    std::ranges::rotate(stops, stops.begin() + std::ssize(commands));
    for (size_t index = 1; index < stops.size(); ++index) setTabOrder(stops[index - 1], stops[index]);
    // The window is not shown yet, so visibility is asked relative to it. A focus already set, for
    // instance in open(), is kept.
    const auto first = std::ranges::find_if(
        stops, [this](QWidget* stop) { return stop->isEnabled() && stop->isVisibleTo(this); });
    if (!focusWidget() && first != stops.end()) (*first)->setFocus();

    if (kind_ == Kind::Sheet) return;  // the frame places and shows it
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    // The screen's limit is applied last and wins over the minimum size.
    resize(size().expandedTo(minimumSizeHint()).boundedTo(screen()->availableSize()));
    if (kind_ != Kind::Frame) f_windowcenter(*this);
    show();
    activateWindow();
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && kind_ != Kind::Frame && kind_ != Kind::Sheet)
        close();
    else
        QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
    if (closed_) return;
    // It starts as false so that an exception in close_query() does not count as consent.
    bool agreed = false;
    guarded([&] { agreed = close_query(); });
    event->setAccepted(agreed);
    if (!agreed) return;
    // From here on the window counts as gone: activate_owner() and the handlers below rely on
    // closed_ and on the registry no longer listing it, so a handler can open the same class
    // again.
    closed_ = true;
    WindowRegistry::forget(*this);
    if (kind_ == Kind::Dialog) hide();  // before the caller carries on, and perhaps opens the next one
    WindowRegistry::activate_owner(*this);
    // The list is taken out first, so a handler that calls when_closed() does not change the
    // vector being walked.
    for (const Handler& handler : std::exchange(after_close_, {})) guarded(handler);
    deleteLater();  // the handler that closed it may still be running
}

}  // namespace ledgerbox
