#include "finance/dates/date_picker.h"

#include <QApplication>

#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

namespace ledgerbox {

uo_comctl_datetime::uo_comctl_datetime(int style) : DateTimeControl(style) {
    inv_picker.of_set_handle(this);
    of_read_datetime(idt_previous);
    // Enter, leaving the field and the check box all finish an edit; so does a day taken from the calendar.
    connect(
        this, &QDateTimeEdit::editingFinished, this, [this] { ue_check(); }, Qt::QueuedConnection);
    connect(this, &QDateTimeEdit::dateChanged, this, [this] {
        if (QApplication::activePopupWidget()) ue_check();
    });
}

bool uo_comctl_datetime::of_read_datetime(MaybeMoment& value) const {
    value = inv_picker.of_get_datetime();
    return true;
}

void uo_comctl_datetime::of_get_change(MaybeMoment& previous, MaybeMoment& current) const {
    previous = idt_previous;
    current = idt_current;
}

void uo_comctl_datetime::ue_check() {
    of_read_datetime(idt_current);
    if (idt_previous && idt_previous == idt_current) return;
    if (datetimechanged) guarded(datetimechanged);
    idt_previous = idt_current;
}

void uo_comctl_datetime::keyPressEvent(QKeyEvent* event) {
    DateTimeControl::keyPressEvent(event);
    if (!is_enter(*event)) return;
    event->accept();
    QWidget::focusNextPrevChild(true);  // past the field, not to its next section
}

}  // namespace ledgerbox
