#pragma once

#include <functional>

#include "finance/dates/date_time_control.h"

namespace ledgerbox {

// The date picker that windows place. It knows when the operator has changed its value.
class uo_comctl_datetime : public DateTimeControl {
public:
    explicit uo_comctl_datetime(int style = picker_style::base);

    nvo_comctl_datetime& of_get_nvo() { return inv_picker; }
    bool of_write_datetime(MaybeMoment value) { return inv_picker.of_set_datetime(value); }
    bool of_read_datetime(MaybeMoment& value) const;

    // Raised by the check that follows each finished edit; of_get_change gives the old and new value.
    std::function<void()> datetimechanged;
    void of_get_change(MaybeMoment& previous, MaybeMoment& current) const;
    void ue_check();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    nvo_comctl_datetime inv_picker;
    MaybeMoment idt_previous;
    MaybeMoment idt_current;
};

}  // namespace ledgerbox
