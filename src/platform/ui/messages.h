#pragma once

#include <functional>

#include "platform/ui/desktop.h"

namespace ledgerbox {

Answer message_box(const Message& message);
void message_box(const QString& title, const QString& text, Icon icon = Icon::Information);
// Yes and No; true for Yes.
bool ask(const QString& title, const QString& text, Icon icon = Icon::Question,
         Answer preselected = Answer::No);

// The one place where a failure is caught: every event enters a window through here. By the time the
// operator reads the message, units of work have rolled back and wait windows have closed.
// False when the handler failed.
bool guarded(const std::function<void()>& handler);

// Runs `work` as one unit of work on SQLCA. When it fails nothing is stored, the operator is told
// "保存失败!" with the reason, and the result is false. Ask questions before, not inside: the books
// are locked meanwhile.
[[nodiscard]] bool try_save(const std::function<void()>& work, const QString& title = "错误信息");

}  // namespace ledgerbox
