/*
 * Checks the tooltip service nvo_tooltipbox on one label in a small window. Tools are registered
 * for a control and known by the number returned; their tips appear either after the pointer rests
 * on the control or at once through of_trackactivate. The tests then look at the visible bubble:
 * its text, its place on the screen, its size and its pixels.
 */
#include "temp/tooltip/tooltip_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>

#include "driver/scripted_desktop.h"
#include "support/printers.h"
#include "support/windows/pointer.h"

namespace ledgerbox {
namespace {

class TooltipBox : public testing::Test {
protected:
    TooltipBox() {
        window.setGeometry(200, 200, 200, 100);
        control->setGeometry(0, 0, 100, 24);
        window.show();
    }

    // Tracking shows the tip without waiting for the pointer, so there is a bubble to return by
    // the time the pointer is dereferenced.
    TipBubble& tracked_tip(const QString& text) {
        tips.of_trackactivate(control, tips.of_addtool(control, text), true);
        return *visible_tip();
    }

    QWidget window;
    // The window owns the label. Deleting the label in a test is allowed, because Qt then takes it
    // off its parent's list of children.
    QLabel* control = new QLabel(&window);
    nvo_tooltipbox tips;
};

TEST_F(TooltipBox, ShowsTheTipOfTheToolOnWhichThePointerRests) {
    const int left = tips.of_addtool(control, "左");
    const int right = tips.of_addtool(control, "右");
    EXPECT_EQ(right, left + 1);
    // A width of 50 from 0 covers the pixels 0 to 49. At 49 both tools match and the first one
    // wins; at 50 only the second is left.
    tips.of_settoolrect(control, left, 0, 0, 50, 24);

    move_pointer(*control, {49, 5});
    EXPECT_FALSE(visible_tip());
    EXPECT_EQ(awaited_tip(), "左");
    tips.of_relaymsg(control, {50, 5});
    EXPECT_EQ(awaited_tip(), "右");

    EXPECT_EQ(tips.of_removetool(control, right), 1);
    EXPECT_FALSE(visible_tip());
    // Removing an unknown number also reports 1.
    EXPECT_EQ(tips.of_removetool(control, 999), 1);
}

TEST_F(TooltipBox, TipGoesOnAClickOnLeavingAndWithItsControl) {
    tips.of_addtool(control, "提示");
    // The deletion must come last, since the other endings still use the control.
    const std::function<void()> endings[] = {[&] { QTest::mouseClick(control, Qt::LeftButton); },
                                             [&] { leave(*control); }, [&] { delete control; }};
    for (const auto& end : endings) {
        leave(*control);
        move_pointer(*control, {5, 5});
        ASSERT_EQ(awaited_tip(), "提示");
        end();
        EXPECT_FALSE(visible_tip());
    }
}

TEST_F(TooltipBox, RefusedToolIsReportedAndUsesUpItsId) {
    driver::ScriptedDesktop desk;
    const int first = tips.of_addtool(control, "");
    EXPECT_EQ(tips.of_addtool(nullptr, "提示"), -1);
    EXPECT_EQ(desk.take_texts(), lines("Cannot register object in the toolwindow control!"));
    // The refused call took first + 1, so the next tool gets first + 2.
    EXPECT_EQ(tips.of_addtool(control, "提示"), first + 2);
}

TEST_F(TooltipBox, CutsTextsBetweenCharacters) {
    const QString text = "a" + QString(200, u'茶');
    const int id = tips.of_addtool(control, text);
    tips.of_trackactivate(control, id, true);
    // If 茶 counts as two, the kept parts measure 1 + 2 x 59 = 119 and 1 + 2 x 127 = 255. The
    // leading a makes an even limit fall inside a character, which must then be dropped whole.
    // of_settiptext does not shorten the text.
    EXPECT_EQ(awaited_tip(), text.first(1 + 59));
    tips.of_updatetiptext(control, id, text);
    EXPECT_EQ(awaited_tip(), text.first(1 + 127));
    tips.of_settiptext(control, id, text);
    EXPECT_EQ(awaited_tip(), text);
    tips.of_updatetiptext(control, id, "");
    EXPECT_FALSE(visible_tip());
}

TEST_F(TooltipBox, TrackedTipFollowsItsPositionAndStaysOnTheScreen) {
    const int id = tips.of_addtool(control, "库存不足");
    tips.of_settrackposition(300, 250);
    tips.of_trackactivate(control, id, true);
    ASSERT_TRUE(visible_tip());
    EXPECT_TRUE(visible_tip()->geometry().contains(300, 250));

    const QRect screen = window.screen()->availableGeometry();
    // The corner leaves no room below or to the right, so the bubble has to move back to be seen
    // in full.
    tips.of_settrackposition(screen.right(), screen.bottom());
    EXPECT_TRUE(screen.contains(visible_tip()->geometry()));

    tips.of_trackactivate(control, id, false);
    EXPECT_FALSE(visible_tip());
}

TEST_F(TooltipBox, TakesItsWidthTitleFontAndColours) {
    // The same bubble is watched through all the changes, so the setters must act on a tip already
    // showing.
    TipBubble& tip = tracked_tip(QString(30, u'茶'));
    const QSize one_line = tip.size();
    tips.of_setmaxwidth(100);
    // The frame and margins may add to the 100 allowed for the text, hence the looser bound.
    EXPECT_LT(tip.width(), 130);
    EXPECT_GT(tip.height(), one_line.height());

    const int untitled = tip.height();
    tips.of_settitle(TipIcon::warning, "注意");
    EXPECT_GT(tip.height(), untitled);

    QFont large = tips.of_getfont();
    large.setPixelSize(40);
    tips.of_setfont(large);
    EXPECT_EQ(tips.of_getfont(), large);
    tips.of_setbkcolor(Qt::blue);
    tips.of_settextcolor(Qt::green);
    const QImage picture = tip.grab().toImage();
    // A point near the left edge, at half height, lies beside the text and shows the background.
    EXPECT_EQ(picture.pixelColor(3, tip.height() / 2), Qt::blue);
    EXPECT_FALSE(area_of(picture, Qt::green).isEmpty());
}

}  // namespace
}  // namespace ledgerbox
