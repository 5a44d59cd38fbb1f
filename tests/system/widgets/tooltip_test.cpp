/*
 * Checks which text, shape and colour a uo_tooltip shows when a tool is added to it directly or by
 * a uo_xpbutton on its own. The numbers that of_addtool returns count the tools, which lets a test
 * tell how many the button has added.
 */
#include "system/widgets/tooltip.h"

#include <gtest/gtest.h>

#include "support/printers.h"
#include "support/windows/pointer.h"
#include "system/widgets/xpbutton.h"

namespace ledgerbox {
namespace {

class TooltipControl : public testing::Test {
protected:
    void SetUp() override {
        button.setGeometry(0, 0, 75, 23);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A balloon's mask leaves out its corner. An empty mask contains no point either, so a plain
    // tip passes as plain only if its mask covers the corner.
    static bool tip_is_balloon() { return !visible_tip()->mask().contains(QPoint(0, 0)); }

    // The window comes first so that it is destroyed last; by then the button has left it and is
    // not deleted by it.
    QWidget window;
    uo_xpbutton button{"保存", {}, &window};
    uo_tooltip tips;
};

TEST_F(TooltipControl, WatchesThePointerOnlyWhenAskedTo) {
    tips.of_relaymsg(&button, {5, 5});
    EXPECT_EQ(tips.of_addtool(&button, "转告", 0), 0);
    move_pointer(button, {5, 5});
    EXPECT_EQ(awaited_tip(), "");
    tips.of_relaymsg(&button, {5, 5});
    EXPECT_EQ(awaited_tip(), "转告");

    EXPECT_EQ(tips.of_addtool(nullptr, "无", 0), -1);
    // The refused call has used up number 1.
    EXPECT_EQ(tips.of_addtool(&button, QString(50, u'茶'), uo_tooltip::watch_pointer), 2);
    move_pointer(button, {6, 5});
    EXPECT_EQ(awaited_tip(), QString(39, u'茶'));
}

TEST_F(TooltipControl, KeepsItsFirstFormButTakesNewColours) {
    tips.of_addtool(&window, "窗口", 0);
    tips.ii_tip_style = uo_tooltip::balloon_style;
    tips.il_tip_back_color = Qt::cyan;
    tips.of_addtool(&button, "按钮", 0);
    tips.of_relaymsg(&button, {5, 5});
    ASSERT_EQ(awaited_tip(), "按钮");
    EXPECT_FALSE(tip_is_balloon());
    EXPECT_EQ(visible_tip()->grab().toImage().pixelColor(3, 3), Qt::cyan);
}

TEST_F(TooltipControl, ButtonAddsOneToolAndRenewsItWhenItsTagChanges) {
    button.Tag = "保存单据";
    button.iuo_tooltip = &tips;
    button.ii_tipstyle = uo_xpbutton::balloon_tip;
    for (int x = 0; x < 50; ++x) move_pointer(button, {x, 5});
    ASSERT_EQ(awaited_tip(), "保存单据");
    EXPECT_TRUE(tip_is_balloon());
    // Fifty moves have used number 0 only.
    EXPECT_EQ(tips.of_addtool(&window, "窗口", 0), 1);

    button.Tag = "保存并打印";
    move_pointer(button, {5, 5});
    EXPECT_EQ(awaited_tip(), "保存并打印");
}

TEST_F(TooltipControl, ButtonShowsNoTipWithoutAStyleOrOnceTheObjectIsGone) {
    button.Tag = "保存单据";
    auto short_lived = std::make_unique<uo_tooltip>();
    button.iuo_tooltip = short_lived.get();
    move_pointer(button, {5, 5});
    // Number 0 is still free, so the button has added nothing.
    EXPECT_EQ(short_lived->of_addtool(&window, "窗口", 0), 0);

    // The button still refers to the object here, and the next move must notice that it is gone.
    short_lived.reset();
    button.ii_tipstyle = uo_xpbutton::plain_tip;
    move_pointer(button, {6, 5});
    EXPECT_EQ(awaited_tip(), "");
}

}  // namespace
}  // namespace ledgerbox
