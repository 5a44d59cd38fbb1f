/*
 * Shows a notice while work holds up the event loop, and drops input meanwhile. begin() and end()
 * are a pair, called by the constructor and destructor and, in reverse, by Pause, so that the
 * cursor override, the event filter and `showing` stay in balance.
 */
#include "platform/ui/wait_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QWindow>

#include "platform/ui/theme.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

std::vector<WaitWindow*> showing;

}  // namespace

// As a tooltip it stays on top and never takes the keyboard from the window at work.
WaitWindow::WaitWindow(const QString& text) : QFrame(nullptr, Qt::ToolTip) {
    setObjectName("w_tipsabc");
    auto* picture = new QLabel;
    picture->setPixmap(icon_picture("wait", 28, colors::accent));
    auto* st_1 = new QLabel(text.isEmpty() ? "正在处理,请稍候....." : text);
    st_1->setObjectName("st_1");
    st_1->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(32, 24, 32, 24);
    row->setSpacing(14);
    row->addWidget(picture);
    row->addWidget(st_1);
    adjustSize();
    f_windowcenter(*this);
    begin();
}

WaitWindow::~WaitWindow() { end(); }

void WaitWindow::begin() {
    showing.push_back(this);
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    // A window can be painted only once the platform has exposed it. Events run until then, but
    // for 100 ms at the most; repaint() then paints at once, without waiting for the event loop.
    for (const QDeadlineTimer limit(100); !windowHandle()->isExposed() && !limit.hasExpired();
         QThread::usleep(200))
        QApplication::processEvents();
    repaint();
}

void WaitWindow::end() {
    hide();
    QApplication::processEvents();  // while the filter still drops the input that has piled up
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    std::erase(showing, this);
}

bool WaitWindow::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return true;
        // Ignoring the event makes QWidget::close() return false, so the caller sees a refusal.
        case QEvent::Close: event->ignore(); return true;
        default: return false;
    }
}

// paused_ is a copy, as end() erases from `showing`. The windows in it must outlive the Pause,
// whose destructor calls begin() on them.
WaitWindow::Pause::Pause() : paused_(showing) {
    for (WaitWindow* window : paused_) window->end();
}

WaitWindow::Pause::~Pause() {
    for (WaitWindow* window : paused_) window->begin();
}

}  // namespace ledgerbox
