#include "platform/ui/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

#include "platform/ui/print_preview.h"

namespace ledgerbox {
namespace {

Desktop* replacement_desktop = nullptr;

// Each in the order of its enumeration.
constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Question,
                                       QMessageBox::Critical};
constexpr QMessageBox::StandardButtons button_sets[] = {
    QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No,
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
constexpr QMessageBox::StandardButton answers[] = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                                   QMessageBox::Cancel};

// A home without a documents folder would make the dialog offer that folder's name as the file's.
QString first_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The window that was given the keyboard back last. Until the desktop confirms it, Qt knows of no
// active window, and a dialog opened at once would have no owner to give the keyboard back to.
QPointer<QWidget> given_back;

QWidget* keyboard_owner() {
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
    return given_back && given_back->isVisible() ? given_back.data() : nullptr;
}

}  // namespace

int run_dialog(QDialog& dialog) {
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget()) {
        given_back = owner->window();
        given_back->activateWindow();
    }
    return result;
}

Answer Desktop::show(const Message& message) {
    QString text = QString(message.text).replace("\r\n", "\n").replace(u'\r', u'\n');
    if (!message.detail.isEmpty()) text += "\n\n" + message.detail;
    QMessageBox box(icons[int(message.icon)], message.title, text, button_sets[int(message.buttons)],
                    keyboard_owner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(answers[int(message.preselected)]);
    const auto pressed = std::ranges::find(answers, run_dialog(box));
    return pressed == std::end(answers) ? Answer::Cancel : Answer(pressed - answers);
}

QString Desktop::choose_file_to_save(const QString& title, const QString& suggestion, const QString& filter,
                                     bool confirm_overwrite) {
    QFileDialog dialog(keyboard_owner(), title, first_folder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirm_overwrite);
    dialog.setDefaultSuffix(filter.section("*.", 1).section(u')', 0, 0).toLower());
    dialog.selectFile(QString(suggestion).replace(u'/', u'-'));
    return run_dialog(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool Desktop::open(const QUrl& address) { return QDesktopServices::openUrl(address); }

void Desktop::preview(const Pages& pages) {
    PrintPreview preview(pages, keyboard_owner());
    run_dialog(preview);
}

Desktop& desktop() {
    static Desktop real;
    return replacement_desktop ? *replacement_desktop : real;
}

void set_desktop(Desktop* replacement) { replacement_desktop = replacement; }

}  // namespace ledgerbox
