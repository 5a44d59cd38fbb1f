#pragma once

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPointer>

#include "platform/value/moment.h"

namespace ledgerbox {

// A picker's window style is the base plus any of the others.
namespace picker_style {
inline constexpr int base = 0x46000000;
inline constexpr int up_down = 0x01;
inline constexpr int show_none = 0x02;  // a check box, cleared for "no date"
inline constexpr int long_date = 0x04;
inline constexpr int time = 0x09;
inline constexpr int right_align = 0x20;
}  // namespace picker_style

// Nothing stands for "no date", or for "no limit".
using MaybeMoment = std::optional<Moment>;

// The field itself. It starts at the present moment.
class DateTimeControl : public QDateTimeEdit {
public:
    explicit DateTimeControl(int style);

    int window_style() const { return style_; }
    MaybeMoment value() const;
    bool set_value(MaybeMoment value);
    std::pair<MaybeMoment, MaybeMoment> range() const { return range_; }
    bool set_range(MaybeMoment lower, MaybeMoment upper);
    void set_format(const QString& format);  // empty: the style's own

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void apply_range();

    const int style_;
    QCheckBox* has_date_ = nullptr;
    QDate unseen_day_;  // a field that shows only the time cannot hold the day
    std::pair<MaybeMoment, MaybeMoment> range_;
};

// Drives one control, for as long as that exists. Without one, every operation gives null, -1 or false.
class nvo_comctl_datetime {
public:
    enum CalendarPart { Background, Text, TitleBackground, TitleText, MonthBackground, TrailingText };

    DateTimeControl* of_create_control(QWidget* parent, int style, int x, int y, int width, int height);
    bool of_destroy_control();
    DateTimeControl* of_get_handle() const { return il_handle; }
    // Destroys the control that it drove before.
    void of_set_handle(DateTimeControl* control);

    MaybeMoment of_get_datetime() const { return il_handle ? il_handle->value() : std::nullopt; }
    bool of_set_datetime(MaybeMoment value) { return il_handle && il_handle->set_value(value); }
    // 1 for a lower limit plus 2 for an upper one.
    int of_get_range(MaybeMoment& lower, MaybeMoment& upper) const;
    bool of_set_range(MaybeMoment lower, MaybeMoment upper) {
        return il_handle && il_handle->set_range(lower, upper);
    }
    bool of_set_format(const QString& format);
    // Colours are 0xRRGGBB.
    bool of_set_calendar_color(int part, int color);
    int of_get_calendar_color(int part) const;

    static Moment of_make_datetime(const QDateTime& fields) { return Moment(fields.date(), fields.time()); }
    static QDateTime of_fill_systemtime(Moment moment) { return {moment.date(), moment.time(), Qt::UTC}; }

private:
    QWidget* calendar_with(int part) const;

    QPointer<DateTimeControl> il_handle;
};

}  // namespace ledgerbox
