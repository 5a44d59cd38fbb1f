#include "platform/ui/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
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

// Gives the keyboard back afterwards, which not every desktop does by itself.
int run(QDialog& dialog) {
    const int result = dialog.exec();
    if (dialog.parentWidget()) dialog.parentWidget()->activateWindow();
    return result;
}

// A home without a documents folder would make the dialog offer that folder's name as the file's.
QString first_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

Answer Desktop::show(const Message& message) {
    QString text = QString(message.text).replace("\r\n", "\n").replace(u'\r', u'\n');
    if (!message.detail.isEmpty()) text += "\n\n" + message.detail;
    QMessageBox box(icons[int(message.icon)], message.title, text, button_sets[int(message.buttons)],
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(answers[int(message.preselected)]);
    const auto pressed = std::ranges::find(answers, run(box));
    return pressed == std::end(answers) ? Answer::Cancel : Answer(pressed - answers);
}

QString Desktop::choose_file_to_save(const QString& title, const QString& suggestion, const QString& filter,
                                     bool confirm_overwrite) {
    QFileDialog dialog(QApplication::activeWindow(), title, first_folder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirm_overwrite);
    dialog.setDefaultSuffix(filter.section("*.", 1).section(u')', 0, 0).toLower());
    dialog.selectFile(QString(suggestion).replace(u'/', u'-'));
    return run(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool Desktop::open(const QUrl& address) { return QDesktopServices::openUrl(address); }

void Desktop::preview(const Pages& pages) {
    PrintPreview preview(pages, QApplication::activeWindow());
    run(preview);
}

Desktop& desktop() {
    static Desktop real;
    return replacement_desktop ? *replacement_desktop : real;
}

void set_desktop(Desktop* replacement) { replacement_desktop = replacement; }

}  // namespace ledgerbox
