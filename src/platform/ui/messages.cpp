#include "platform/ui/messages.h"

#include "platform/database/transaction.h"
#include "platform/ui/wait_window.h"

namespace ledgerbox {

Answer message_box(const Message& message) {
    const WaitWindow::Pause pause;
    return desktop().show(message);
}

void message_box(const QString& title, const QString& text, Icon icon) { message_box({title, text, icon}); }

bool ask(const QString& title, const QString& text, Icon icon, Answer preselected) {
    return message_box({title, text, icon, Buttons::YesNo, preselected}) == Answer::Yes;
}

bool guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const DatabaseError& failure) {
        // What the shopkeeper can make of it first; the database's own words are for whoever helps.
        message_box(
            {.title = "错误信息", .text = failure.reason(), .icon = Icon::Stop, .detail = failure.words()});
        return false;
    } catch (const std::exception& failure) {
        message_box("错误信息", QString::fromUtf8(failure.what()), Icon::Stop);
        return false;
    }
}

bool try_save(const std::function<void()>& work, const QString& title) {
    try {
        UnitOfWork unit(SQLCA);
        work();
        unit.commit();
        return true;
    } catch (const Failure& failure) {
        message_box({.title = title, .text = "保存失败!", .icon = Icon::Stop, .detail = failure.text()});
        return false;
    }
}

}  // namespace ledgerbox
