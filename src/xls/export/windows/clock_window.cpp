#include "platform/ui/window.h"
#include "platform/value/clock.h"

namespace ledgerbox::xls {
namespace {

// The time of day, above all other windows. No command opens it.
class ClockWindow : public Window {
public:
    explicit ClockWindow(const QString& name) : Window(name, "时钟", Kind::Plain) {
        setWindowFlag(Qt::WindowStaysOnTopHint);
        st_1.setProperty("role", "heading");
        st_1.setAlignment(Qt::AlignCenter);
        st_1.setMinimumSize(180, 64);
        body().addWidget(&st_1);
    }

private:
    void open() override {
        show_time();
        start_timer(1000, [this] { show_time(); });
    }
    void show_time() { st_1.setText(now().time().toString("hh:mm:ss")); }

    QLabel& st_1 = make<QLabel>("st_1");
};

const WindowClass<ClockWindow> w_timer("w_timer");

}  // namespace
}  // namespace ledgerbox::xls
