/*
 * Shows the navigation panel as a sheet: a chosen card runs the menu command of that name,
 * entering an object plays a sound, and closing the sheet first offers a backup. Both callbacks
 * run inside `guarded`, so a Failure from reading the settings reaches it before Qt's event
 * delivery.
 */
#include <QSoundEffect>

#include "finance/backup.h"
#include "finance/navigation/main_menu.h"
#include "finance/navigation/navigation_panel.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

class NavigationSheet : public Window {
public:
    explicit NavigationSheet(const QString& name) : Window(name, "功能导航", Kind::Sheet) {
        dw_1.on_hover = [this] { guarded([this] { play_sound(); }); };
        dw_1.on_command = [](const QString& item) { guarded([&] { run(item); }); };
        setFocusProxy(&dw_1);
        setMinimumSize(dw_1.size());
    }

private:
    static void run(const QString& item) {
        run_command(item);
        if (item != "m_203") return;
        if (const QString address = Settings::load().web_address; !address.isEmpty())
            desktop().open(QUrl::fromUserInput(address));
    }

    void play_sound() {
        // The sound setting is read at the first hover only. A file that is not there, or no file
        // named, leads to the built-in sound.
        if (!sound_) {
            sound_ = new QSoundEffect(this);
            const QString file = Settings::load().sound_file;
            sound_->setSource(QFile::exists(file) ? QUrl::fromLocalFile(file)
                                                  : QUrl("qrc:/finance/navigation/hover.wav"));
        }
        sound_->play();
    }

    void resizeEvent(QResizeEvent*) override {
        // The minimum size set in the constructor keeps these offsets from going negative. At a
        // width of 1366 the panel starts at x 183.
        dw_1.move((width() - dw_1.width()) / 2, (height() - dw_1.height()) / 2);
    }

    bool close_query() override {
        offer_backup();
        return true;
    }

    NavigationPanel& dw_1 = make<NavigationPanel>("dw_1");
    QSoundEffect* sound_ = nullptr;
};

const WindowClass<NavigationSheet> w_main_choose("w_main_choose");

}  // namespace
}  // namespace ledgerbox
