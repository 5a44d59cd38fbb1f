#pragma once

#include "platform/ui/window.h"

namespace ledgerbox {

// A window whose work can be saved, and is never thrown away unasked.
class EntryWindow : public Window {
protected:
    // It starts with the save button `cb_1`, which Ctrl+S presses too.
    EntryWindow(const QString& class_name, const QString& title);

    virtual bool has_unsaved_work() const = 0;
    // False when the operator has been told why nothing was stored.
    virtual bool save() = 0;

    // Asks what is to become of unsaved work. False if it is to stay on the screen.
    bool settle_unsaved_work();
    // Asks, for when the books no longer hold what this window read from them.
    static bool may_overwrite();
    // Says in the title when the work was last saved, or stops saying so.
    void mark_saved(bool saved);

    QPushButton& cb_1;

private:
    bool close_query() override { return settle_unsaved_work(); }

    const QString title_;
};

// "第 3 行的“数量”必须大于零!", or without the row if that is 0.
void complain(const QString& field, const QString& complaint, int row = 0);

}  // namespace ledgerbox
