// The components that no window places.
#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include "finance/components/tree_menu.h"
#include "system/widgets/xpbutton.h"
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

// Sends the event straight to the button, so no real pointer has to move. The event carries the
// middle both in the button's own coordinates and in those of the screen, with no mouse button
// held.
void hover(uo_xpbutton& button) {
    const QPoint middle = button.rect().center();
    QMouseEvent move(QEvent::MouseMove, middle, button.mapToGlobal(middle), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&button, &move);
}

struct ButtonState {
    QString heading;
    std::function<void(uo_xpbutton&)> enter;
};

// Each entry becomes a column of the sheet, in this order. The function gets a button that is
// already shown and has its skin.
const ButtonState button_states[] = {
    {"常态", [](uo_xpbutton&) {}},
    {"默认", [](uo_xpbutton& button) { button.setDefault(true); }},
    {"悬停", hover},
    {"鼠标按下", [](uo_xpbutton& button) { QTest::mousePress(&button, Qt::LeftButton); }},
    {"键盘按下", [](uo_xpbutton& button) { QTest::keyPress(&button, Qt::Key_Space); }},
    {"焦点",
     [](uo_xpbutton& button) {
         // Set before the focus arrives, so that it already holds when the button handles the
         // change.
         button.ib_focusrect = true;
         button.setFocus();
     }},
    {"锁定", [](uo_xpbutton& button) { button.of_set_checked(true); }},
    {"禁用", [](uo_xpbutton& button) { button.setEnabled(false); }},
    {"仅图片", [](uo_xpbutton& button) { button.setText({}); }},
    {"大图片",
     [](uo_xpbutton& button) {
         button.ii_picturesize = 32;
         button.of_set_skin();
     }},
};

// Only one button at a time can be pressed or have the focus, so each poses alone.
QPixmap portrait(QWidget& stage, int skin, const ButtonState& state) {
    // Passed to the constructor, so that skin and picture are in place before the button is first
    // shown.
    const auto ue_init = [skin](uo_xpbutton& self) {
        self.ii_skin = skin;
        self.is_picture = "Print!";
    };
    uo_xpbutton button("打印", ue_init, &stage);
    button.show();
    state.enter(button);
    // Comes after the state, since removing the text or enlarging the picture changes the room the
    // button needs.
    button.adjustSize();
    // The pixmap outlives the button, which is destroyed on return and leaves the stage empty for
    // the next one.
    return button.grab();
}

void picture_buttons(Tour& tour) {
    // A widget gets the keyboard focus only in an active window, so the stage is shown and
    // activated, and the events for that are handled before the first portrait.
    QWidget stage;
    stage.show();
    stage.activateWindow();
    driver::settle();

    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    // Row 0 is kept for the headings and column 0 for the skin numbers. Skin 2 in the third state
    // thus lands in row 3, column 3.
    for (int skin = 0; skin < skins::count; ++skin)
        grid->addWidget(new QLabel(QString::number(skin)), skin + 1, 0);
    int column = 0;
    for (const ButtonState& state : button_states) {
        grid->addWidget(new QLabel(state.heading), 0, ++column, Qt::AlignCenter);
        for (int skin = 0; skin < skins::count; ++skin) {
            auto* cell = new QLabel;
            cell->setPixmap(portrait(stage, skin, state));
            grid->addWidget(cell, skin + 1, column, Qt::AlignCenter);
        }
    }
    tour.picture(sheet, "uo_xpbutton");
}

void picture_tree_menu(Tour& tour) {
    uo_treeview_menu menu;
    menu.resize(240, 420);
    menu.show();
    // Needs a first top-level item with at least two children, the second of which has a child of
    // its own.
    menu.tv_1->setCurrentItem(menu.tv_1->topLevelItem(0)->child(1)->child(0));
    tour.picture(menu, "uo_treeview_menu");
}

const Stop components("components", [](Tour& tour) {
    picture_buttons(tour);
    picture_tree_menu(tour);
});

}  // namespace
}  // namespace ledgerbox::tour
