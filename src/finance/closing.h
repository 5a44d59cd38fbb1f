#pragma once

#include <QStringList>

namespace ledgerbox {

// Closes the latest window first; each may ask about unsaved work. False as soon as one stays open.
[[nodiscard]] bool close_windows_except(const QStringList& class_names);

}  // namespace ledgerbox
