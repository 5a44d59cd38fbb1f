#pragma once

#include <QStringList>
#include <functional>
#include <vector>

// Windows know each other only by class name. There is at most one open window of a class.
namespace ledgerbox {

class Window;

// Opens the window, or brings it to the front if it is open on the same parameter. Open on another,
// it is closed first, which lets it ask about unsaved work. Returns at once, also for a modal dialog.
// Null if the old one stayed or the new one closed itself while opening; throws if opening failed.
Window* open_window(const QString& class_name, const QString& parameter = {});
// The same for a window whose subject does not travel in the parameter: it always starts afresh.
Window* reopen_window(const QString& class_name, const QString& parameter = {});

// Null unless it is open.
Window* find_window(const QString& class_name);
// The latest last.
std::vector<Window*> open_windows();

class WindowRegistry {
public:
    using Factory = std::function<Window*()>;
    static void add_class(const QString& class_name, Factory factory);
    static QStringList class_names();

    static Window* create(const QString& class_name, const QString& parameter);
    static void forget(Window& window);
    static void activate_owner(Window& window);
};

// Declares a window class beside its code. The constructor gets the name, then the arguments:
//     const WindowClass<BalancesWindow> w_report_cred_group("w_report_cred_group", receivables);
template <class Implementation>
struct WindowClass {
    template <class... Arguments>
    explicit WindowClass(const QString& name, Arguments... arguments) {
        WindowRegistry::add_class(name, [=] { return new Implementation(name, arguments...); });
    }
};

}  // namespace ledgerbox
