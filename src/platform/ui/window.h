#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QPushButton>
#include <map>

#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_registry.h"

namespace ledgerbox {

// Puts a window in the middle of its screen. Every window but the main frame opens there.
void f_windowcenter(QWidget& window);

// The base of every window. A window declares its controls in its constructor, does its first work in
// open(), and is made by open_window(). Its handlers may throw, and may close it.
class Window : public QWidget {
public:
    enum class Kind {
        Page,    // title and buttons, criteria, body, hint; stays open beside others
        Dialog,  // body, hint, buttons; modal
        Plain,   // only the body
        Frame,   // a plain one that the others stay on top of
        Sheet,   // a plain one that lies inside the frame
    };
    Window(const QString& class_name, const QString& title, Kind kind);
    ~Window() override;

    QString class_name() const { return objectName(); }
    const QString& parameter() const { return parameter_; }
    bool is_closed() const { return closed_; }
    void set_title(const QString& title);

    // For other windows, which know this one only by names. Null when there is no such control.
    template <class Control>
    Control* control(const QString& name) const {
        return dynamic_cast<Control*>(findChild<QWidget*>(name));
    }
    // Runs an event declared with on(), or a button's click by the button's name. False if there is none.
    bool trigger(const QString& event);
    // Runs once this window has closed, unless `listener` is gone by then: how a caller follows up a dialog.
    void when_closed(Window& listener, Handler handler);

protected:
    virtual void open() {}
    // False keeps the window open.
    virtual bool close_query() { return true; }

    // A named control that still has to be placed.
    template <class Control, class... Arguments>
    Control& make(const QString& name, Arguments&&... arguments) {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        control->setObjectName(name);
        control->setParent(this);
        return *control;
    }

    // "&" in the text marks the Alt key; the icon is a name from platform/ui/icons.
    QPushButton& make_button(const QString& name, const QString& text, const QString& icon, Handler clicked);
    // Places it in the window's row of commands.
    QPushButton& add_button(const QString& name, const QString& text, const QString& icon, Handler clicked);
    QPushButton& add_close_button(const QString& name, const QString& text = "关闭(&C)");
    // Marks the button that the window is there for.
    static QPushButton& primary(QPushButton& button);

    // Adds to the strip of criteria above the body. The label may be empty.
    void add_criterion(const QString& label, QWidget& control);
    QVBoxLayout& body() { return *body_; }
    // Labelled fields, added to the body.
    QFormLayout& add_form();
    HintLine& add_hint(const QString& name, const QString& text);

    void on(const QString& event, Handler handler);
    void start_timer(int milliseconds, Handler tick);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowRegistry;
    void present();

    const Kind kind_;
    QString parameter_;
    bool closed_ = false;
    QLabel* heading_ = nullptr;
    QHBoxLayout* commands_ = nullptr;
    QHBoxLayout* criteria_ = nullptr;
    QVBoxLayout* body_;
    QVBoxLayout* foot_;
    std::map<QString, Handler> events_;
    std::vector<Handler> after_close_;
};

}  // namespace ledgerbox
