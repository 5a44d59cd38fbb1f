#pragma once

#include <optional>

#include "finance/globals.h"

namespace ledgerbox {

// Who may change or delete a kind of document, and the window that changes it, given its number.
struct DocumentAccess {
    Right right;
    QString modify_window;
};

// Nothing for an unknown kind, nor for the opening kinds, which are changed only in their own windows.
std::optional<DocumentAccess> access_to(const QString& types);

}  // namespace ledgerbox
