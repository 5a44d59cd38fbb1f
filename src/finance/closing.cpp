#include "finance/closing.h"

#include <QPointer>

#include "platform/ui/window.h"

namespace ledgerbox {

bool close_windows_except(const QStringList& class_names) {
    // While one window asks its question, others may close and be deleted.
    const std::vector<Window*> open = open_windows();
    for (const QPointer<Window>& window : std::vector<QPointer<Window>>(open.rbegin(), open.rend())) {
        if (!window || window->is_closed() || class_names.contains(window->class_name())) continue;
        window->raise();  // so that the operator sees what a question is about
        if (!window->close()) return false;
    }
    return true;
}

}  // namespace ledgerbox
