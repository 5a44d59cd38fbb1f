/*
 * Extends Qt's date field with an optional "no date" state, limits that may be absent and a day
 * that survives a time-only format, and wraps it in a driver. Values enter through set_value,
 * which checks the limits before it touches the field, and leave through value(), which puts day
 * and time together. Limits and format act on each other inside Qt, so a change of format applies
 * the limits again and then restores the value. The driver holds a QPointer, which becomes null
 * when the control is deleted elsewhere.
 */
#include "finance/dates/date_time_control.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>

#include "platform/value/clock.h"

namespace ledgerbox {
namespace {

// Indexed by CalendarPart, so the order must match that enum.
constexpr QPalette::ColorRole calendar_roles[] = {QPalette::Window,    QPalette::Text,
                                                  QPalette::Highlight, QPalette::HighlightedText,
                                                  QPalette::Base,      QPalette::PlaceholderText};

// These stand in for a limit that is not set, in the checks as well as in the range given to Qt.
const Moment earliest({1753, 1, 1});
const Moment latest({9998, 12, 31}, {23, 59, 59});

}  // namespace

DateTimeControl::DateTimeControl(int style) : style_(style) {
    setTimeSpec(Qt::UTC);  // so that no hour is missing from any day
    setCalendarPopup(!(style & picker_style::up_down));
    setMinimumWidth(124);
    if (style & picker_style::right_align) setAlignment(Qt::AlignRight);
    if (style & picker_style::show_none) {
        has_date_ = new QCheckBox(lineEdit());
        // The check box lies inside the line edit, so the text has to start to its right.
        lineEdit()->setTextMargins(has_date_->sizeHint().width(), 0, 0, 0);
        connect(has_date_, &QCheckBox::toggled, this, [this](bool checked) { setReadOnly(!checked); });
        // Uses clicked, not toggled: a change made by set_value must not look like an edit
        // finished by the operator.
        connect(has_date_, &QCheckBox::clicked, this, &QDateTimeEdit::editingFinished);
    }
    // The format comes first, because it decides which parts of the value the field can show.
    set_format({});
    set_value(now());
}

// When the format shows no date section, the day comes from unseen_day_ and only the time from the
// field.
MaybeMoment DateTimeControl::value() const {
    if (has_date_ && !has_date_->isChecked()) return std::nullopt;
    return Moment(displayedSections() & DateSections_Mask ? date() : unseen_day_, time());
}

bool DateTimeControl::set_value(MaybeMoment value) {
    // A moment must lie within the limits, both ends included. Null is refused unless there is a
    // check box to show it.
    if (value ? *value < range_.first.value_or(earliest) || *value > range_.second.value_or(latest)
              : !has_date_)
        return false;
    if (has_date_) has_date_->setChecked(value.has_value());
    if (!value) return true;
    unseen_day_ = value->date();
    setDateTime(nvo_comctl_datetime::of_fill_systemtime(*value));
    return true;
}

bool DateTimeControl::set_range(MaybeMoment lower, MaybeMoment upper) {
    // Refused limits leave the old range in force. Equal limits are allowed and leave a single
    // moment.
    if (lower && upper && *lower > *upper) return false;
    range_ = {lower, upper};
    apply_range();
    return true;
}

void DateTimeControl::set_format(const QString& format) {
    // Read before the format changes, while the old format still tells where the day is kept.
    const MaybeMoment kept = value();
    // time is 0x09 and shares bit 0x01 with up_down, so both bits must be tested; up_down alone
    // would otherwise show a time.
    const bool shows_time = (style_ & picker_style::time) == picker_style::time;
    setDisplayFormat(!format.isEmpty()                  ? format
                     : shows_time                       ? "HH:mm:ss"
                     : style_ & picker_style::long_date ? "yyyy年M月d日"
                                                        : "yyyy-MM-dd");
    apply_range();
    set_value(kept);
}

// F4 and Alt+Down open the calendar, as they open a drop-down list. Qt opens it only on a click on
// the arrow, so the click is made there.
void DateTimeControl::keyPressEvent(QKeyEvent* event) {
    const bool drops =
        event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
    // A field whose check box is cleared is read-only, so the keys do not open its calendar.
    if (!drops || !calendarPopup() || isReadOnly()) return QDateTimeEdit::keyPressEvent(event);
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      {});
    mousePressEvent(&press);
}

// Also undoes the narrowing that Qt applies to whatever part a format does not show.
void DateTimeControl::apply_range() {
    setDateTimeRange(nvo_comctl_datetime::of_fill_systemtime(range_.first.value_or(earliest)),
                     nvo_comctl_datetime::of_fill_systemtime(range_.second.value_or(latest)));
}

DateTimeControl* nvo_comctl_datetime::of_create_control(QWidget* parent, int style, int x, int y, int width,
                                                        int height) {
    // A driver that already has a control returns it and ignores the other arguments; without a
    // parent nothing is created.
    if (il_handle || !parent) return il_handle;
    il_handle = new DateTimeControl(style);
    il_handle->setParent(parent);
    il_handle->setGeometry(x, y, width, height);
    il_handle->show();
    return il_handle;
}

bool nvo_comctl_datetime::of_destroy_control() {
    // Deleting null does nothing, so this also succeeds without a control. The QPointer clears
    // itself.
    delete il_handle.data();
    return true;
}

void nvo_comctl_datetime::of_set_handle(DateTimeControl* control) {
    // Setting the same control again must stop here, or the next line would delete the control
    // that is about to be kept.
    if (!control || control == il_handle) return;
    of_destroy_control();
    il_handle = control;
}

int nvo_comctl_datetime::of_get_range(MaybeMoment& lower, MaybeMoment& upper) const {
    std::tie(lower, upper) = il_handle ? il_handle->range() : std::pair<MaybeMoment, MaybeMoment>();
    return il_handle ? (lower ? 1 : 0) + (upper ? 2 : 0) : -1;
}

bool nvo_comctl_datetime::of_set_format(const QString& format) {
    if (il_handle) il_handle->set_format(format);
    return il_handle;
}

// The range test also guards the index into calendar_roles. Qt has no calendar widget for a field
// without a calendar popup or date sections, so up_down and time styles give null here.
QWidget* nvo_comctl_datetime::calendar_with(int part) const {
    return il_handle && part >= Background && part <= TrailingText ? il_handle->calendarWidget() : nullptr;
}

bool nvo_comctl_datetime::of_set_calendar_color(int part, int color) {
    QWidget* calendar = calendar_with(part);
    if (!calendar) return false;
    // Under a style sheet a palette does not reach a widget's children by itself.
    for (QWidget* widget : calendar->findChildren<QWidget*>() + QWidgetList{calendar}) {
        QPalette palette = widget->palette();
        palette.setColor(calendar_roles[part], QRgb(color));
        // Setting Text colours that role in all groups, the disabled one included, so TrailingText
        // has to be set after Text for its colour to last there.
        if (part == TrailingText) palette.setColor(QPalette::Disabled, QPalette::Text, QRgb(color));
        widget->setPalette(palette);
    }
    return true;
}

int nvo_comctl_datetime::of_get_calendar_color(int part) const {
    const QWidget* calendar = calendar_with(part);
    // The mask drops the opaque alpha byte, so 0xff102030 comes back as 0x102030 and a colour
    // never equals -1.
    return calendar ? int(calendar->palette().color(QPalette::Active, calendar_roles[part]).rgb() & 0xffffff)
                    : -1;
}

}  // namespace ledgerbox
