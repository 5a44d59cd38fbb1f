/*
 * Gives windows their save button and the question about unsaved work. settle_unsaved_work()
 * stands between the operator and closing, and relies on has_unsaved_work() and save() of the
 * subclass.
 */
#include "entry/entry_window.h"

#include <QShortcut>

#include "platform/value/clock.h"

namespace ledgerbox {

EntryWindow::EntryWindow(const QString& class_name, const QString& title)
    : Window(class_name, title, Kind::Page),
      cb_1(primary(add_button("cb_1", "保存(&S)", "save", [this] { save(); }))),
      title_(title) {
    // Goes through the button, so the shortcut does nothing while the button is disabled.
    new QShortcut(Qt::CTRL | Qt::Key_S, this, [this] { cb_1.click(); });
}

bool EntryWindow::settle_unsaved_work() {
    if (!has_unsaved_work()) return true;
    const Answer answer = message_box({"提示", "“" + title_ + "”的内容尚未保存，是否保存？", Icon::Question,
                                       Buttons::YesNoCancel, Answer::Cancel});
    // Yes counts only if the saving succeeds; after a failure or Cancel the work stays.
    return answer == Answer::No || (answer == Answer::Yes && save());
}

bool EntryWindow::may_overwrite() {
    return ask("提示", "这些内容已在别处被改动，是否仍以本窗口为准？", Icon::Exclamation);
}

void EntryWindow::mark_saved(bool saved) {
    // Built from the unchanged title_, so repeated saving does not pile up times.
    set_title(saved ? title_ + "（" + now().time().toString("HH:mm") + " 已保存）" : title_);
}

void complain(const QString& field, const QString& complaint, int row) {
    const QString place = row > 0 ? QString("第 %1 行的").arg(row) : QString();
    message_box("提示", place + "“" + field + "”" + complaint, Icon::Exclamation);
}

}  // namespace ledgerbox
