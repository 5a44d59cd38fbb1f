#include <QShortcut>

#include "finance/closing.h"
#include "finance/globals.h"
#include "finance/navigation/main_menu.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

class MainWindow : public Window {
public:
    explicit MainWindow(const QString& name)
        : Window(name, "进销存（" + gstr_login.operator_name + "）", Kind::Frame) {
        layout()->setMenuBar(m_main);
        layout()->setSpacing(0);
        body().addWidget(&mdi_1);
        (new QVBoxLayout(&mdi_1))->setContentsMargins({});
        resize(1366, 768);
        setWindowState(Qt::WindowMaximized);
        // The menu's texts have no Alt keys, so the bar has a key of its own.
        new QShortcut(Qt::Key_F10, this, [this] { m_main->setActiveAction(m_main->actions().first()); });
    }

private:
    void open() override {
        Window* sheet = open_window("w_main_choose");
        mdi_1.layout()->addWidget(sheet);
        auto* sheet_list = control<QMenu>("m_400");
        sheet_list->addSeparator();
        sheet_list->addAction("&1 " + sheet->windowTitle(), sheet, [sheet] { sheet->setFocus(); });
        sheet->setFocus();
    }

    // The latest first, so that unsaved work is asked about before the navigation sheet offers a backup.
    bool close_query() override { return close_windows_except({class_name()}); }

    QMenuBar* m_main = make_main_menu();
    QWidget& mdi_1 = make<QWidget>("mdi_1");
};

const WindowClass<MainWindow> w_main("w_main");

}  // namespace
}  // namespace ledgerbox
