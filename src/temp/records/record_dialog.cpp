/*
 * Holds what the dialogs for a single catalogue record share. The save button calls add_record or
 * modify_record by the mode in the parameter, and these pass their work to save, which runs it on
 * the catalogue's list under try_save and closes the dialog on success.
 */
#include "temp/records/record_dialog.h"

#include <QApplication>

namespace ledgerbox {

RecordDialog::RecordDialog(const QString& class_name, const Subject& subject)
    : Window(class_name, subject.title, Kind::Dialog),
      cb_1(primary(add_button("cb_1", "保存(&S)", "save",
                              [this] {
                                  if (is_adding()) add_record();
                                  if (is_modifying()) modify_record();
                              }))),
      subject_(subject),
      tip_line_(add_hint(subject.tip_line, {})) {
    add_close_button("cb_2", "取消(&C)");
    // Room for the longest tip, so that the fields stay where they are.
    tip_line_.setFixedHeight(2 * tip_line_.fontMetrics().lineSpacing() + 4);
    tip_line_.setAlignment(Qt::AlignTop);
    tip_line_.blink();
}

DataWindow& RecordDialog::catalogue() const {
    const Window* window = find_window(subject_.catalogue);
    if (!window) throw Failure("目录窗口已经关闭。");
    return *window->control<DataWindow>("dw_1");
}

QLabel& RecordDialog::add_field(QFormLayout& form, const QString& caption, QWidget& control,
                                const QString& tip) {
    auto* label = new QLabel(caption);
    form.addRow(label, &control);
    if (!tip.isEmpty()) on_focus(control, [this, tip] { show_tip(tip); });
    return *label;
}

void RecordDialog::on_focus(QWidget& control, Handler handler) {
    const auto changed = [&control, handler = std::move(handler)](QWidget* before, QWidget* now) {
        // Runs the handler only when the focus comes in from outside. A move between widgets
        // within the control, such as from a list to its cell editor, does not count.
        if (now && control.isAncestorOf(now) && !control.isAncestorOf(before)) handler();
    };
    // With tip_line_ as the context, the connection ends when the tip line is destroyed, though
    // qApp lives on.
    connect(qApp, &QApplication::focusChanged, &tip_line_, changed);
}

void RecordDialog::show_tip(const QString& tip) { tip_line_.setText(tip); }

bool RecordDialog::is_name_free(const std::function<bool()>& is_taken, const QString& refusal) {
    bool taken = false;
    if (!try_save([&] { taken = is_taken(); })) return false;
    if (taken) message_box("", refusal);
    return !taken;
}

void RecordDialog::save(const std::function<void(DataWindow&)>& work) {
    const bool stored = try_save([&] {
        // Must come before the work, which changes the list that a rollback has to put back.
        catalogue().restore_on_rollback(SQLCA);
        work(catalogue());
    });
    if (!stored) return;
    catalogue().setFocus();
    close();
}

}  // namespace ledgerbox
