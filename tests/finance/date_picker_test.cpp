/*
 * Covers the date picker from several sides: the functions that move text in and out, the report
 * of a change, the wrapper that creates and drives a control, and the drop-down calendar. The
 * style given to the constructor decides how a value reads as text, while the value itself keeps
 * both date and time.
 */
#include <QCalendarWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "finance/dates/date_text.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

using namespace picker_style;
using DatePickerTest = WindowTest;

TEST_F(DatePickerTest, TextsGoInAndOutByStyle) {
    const std::pair<int, QString> styles[] = {{0, "2024/05/06"},
                                              {long_date, "2024/05/06"},
                                              {picker_style::time, "13:45:07"},
                                              {show_none | long_date, ""}};
    for (const auto& [style, text] : styles) {
        uo_comctl_datetime picker(base + style);
        // The leading blank and the words after the time are passed over, and date and time are
        // both kept even where the style shows just one of them.
        EXPECT_TRUE(f_setdate(picker, " 2024/05/06 13:45:07 more"));
        EXPECT_EQ(picker.value(), Moment({2024, 5, 6}, {13, 45, 7}));
        EXPECT_EQ(f_getdate(&picker), text);
        // Null is taken only by a picker with show_none, which from then on reads [NONE]; the
        // others refuse it.
        EXPECT_EQ(f_setdate(picker, std::nullopt), bool(style & show_none));
        EXPECT_EQ(f_getdate(&picker) == "[NONE]", bool(style & show_none));
    }
    uo_comctl_datetime picker;
    // Date and time fall back separately: no date gives 1900-01-01, no time gives midnight. A
    // second blank between the two is enough to lose the time.
    const std::pair<QString, QString> texts[] = {{"13:45:00", "1900-01-01 13:45:00"},
                                                 {"", "1900-01-01 00:00:00"},
                                                 {"2024/05/06  13:45:00", "2024-05-06 00:00:00"}};
    for (const auto& [text, moment] : texts) {
        f_setdate(picker, text);
        EXPECT_EQ(picker.value()->to_string(), moment);
    }
}

TEST_F(DatePickerTest, EnterReportsAChangeOnce) {
    uo_comctl_datetime picker;
    QStringList changes;
    picker.datetimechanged = [&] {
        MaybeMoment previous, current;
        // The callback has no arguments, so both moments are fetched from the picker.
        picker.of_get_change(previous, current);
        changes += previous->date().toString(Qt::ISODate) + '>' + current->date().toString(Qt::ISODate);
    };
    picker.show();
    // Up raises the year, the first Return reports the step from 2024 to 2025, and the second
    // finds nothing new to report.
    for (const auto key : {Qt::Key_Up, Qt::Key_Return, Qt::Key_Return}) {
        QTest::keyClick(&picker, key);
        settle();
    }
    EXPECT_EQ(changes, lines("2024-03-15>2025-03-15"));
}

TEST_F(DatePickerTest, TheWrapperDrivesAControlOnlyWhileItExists) {
    QWidget parent;
    nvo_comctl_datetime wrapper;
    DateTimeControl* control = wrapper.of_create_control(&parent, 0, 0, 0, 130, 30);
    EXPECT_EQ(wrapper.of_create_control(&parent, 0, 0, 0, 130, 30), control);
    MaybeMoment lower, upper;
    EXPECT_TRUE(wrapper.of_set_range({}, Moment({2024, 1, 1})));
    // 2 is the answer when just the upper limit is set; -1 further down means that there is no
    // control to ask.
    EXPECT_EQ(wrapper.of_get_range(lower, upper), 2);
    EXPECT_FALSE(wrapper.of_set_datetime(Moment({2024, 1, 2})));
    EXPECT_TRUE(wrapper.of_set_format("yyyy年"));
    EXPECT_EQ(control->text(), "2024年");
    EXPECT_TRUE(wrapper.of_set_calendar_color(nvo_comctl_datetime::MonthBackground, 0x123456));
    EXPECT_EQ(wrapper.of_get_calendar_color(nvo_comctl_datetime::MonthBackground), 0x123456);

    // The control is deleted without a call to the wrapper, which must still notice: reading and
    // setting fail quietly, and destroying counts as done.
    delete control;
    EXPECT_EQ(wrapper.of_get_range(lower, upper), -1);
    EXPECT_FALSE(upper || wrapper.of_get_datetime() || wrapper.of_set_format(""));
    EXPECT_TRUE(wrapper.of_destroy_control());
}

TEST_F(DatePickerTest, TheCalendarShowsEveryWeekOfTheMonth) {
    DateTimeControl picker(base);
    picker.set_value(Moment({2026, 12, 28}));
    picker.show();
    QTest::keyClick(&picker, Qt::Key_F4);  // as a click on the arrow does
    const QCalendarWidget& calendar = *picker.calendarWidget();
    ASSERT_TRUE(calendar.isVisible());
    const auto& days = *calendar.findChild<QTableView*>();
    const int last = days.model()->rowCount() - 1;
    // The bottom edge of the last row must lie within the viewport, or the last week would be cut
    // off.
    EXPECT_LE(days.rowViewportPosition(last) + days.rowHeight(last), days.viewport()->height());
    QTest::keyClick(calendar.window(), Qt::Key_Escape);
    EXPECT_FALSE(calendar.isVisible());
    QTest::keyClick(&picker, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(calendar.isVisible());
    QTest::keyClick(calendar.window(), Qt::Key_Escape);
}

}  // namespace
}  // namespace ledgerbox
