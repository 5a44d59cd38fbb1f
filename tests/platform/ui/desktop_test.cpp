/*
 * Opens the real save dialog with HOME pointing to a temporary folder, notes the folder and name
 * it offers, and cancels it. HOME is put back before anything is checked.
 */
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

struct Offered {
    QString folder, name;
};

// What the real save dialog shows first in this home, before it is cancelled.
Offered offered_in(const QString& home, const QString& suggestion) {
    const QByteArray old_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    Offered offered;
    // Queued before the dialog opens, because that call blocks until the dialog closes; the timer
    // then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* each : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(each); dialog && dialog->isVisible()) {
                offered = {dialog->directory().path(), dialog->findChild<QLineEdit*>("fileNameEdit")->text()};
                dialog->reject();
            }
    });
    const QString chosen =
        Desktop().choose_file_to_save("请选择输出到文件名:", suggestion, "Excel Files (*.XLS)", false);
    qputenv("HOME", old_home);
    EXPECT_EQ(chosen, "");
    return offered;
}

TEST_F(WindowTest, TheSaveDialogStartsInTheDocumentsFolderOrElseAtHome) {
    const QTemporaryDir home;
    // There is no Documents folder yet, so the dialog falls back to home.
    const Offered bare = offered_in(home.path(), {});
    EXPECT_EQ(bare.folder, home.path());
    EXPECT_EQ(bare.name, "");

    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    const Offered usual = offered_in(home.path(), "销售单/退货.pdf");
    EXPECT_EQ(usual.folder, home.path() + "/Documents");
    // A slash would be read as a folder, so it becomes a dash.
    EXPECT_EQ(usual.name, "销售单-退货.pdf");
}

}  // namespace
}  // namespace ledgerbox
