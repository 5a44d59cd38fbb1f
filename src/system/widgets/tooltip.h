#pragma once

#include <optional>

#include "platform/ui/tooltips.h"

namespace ledgerbox {

// Plain or balloon tips for the controls of a window, one for each control.
class uo_tooltip : public QObject {
public:
    using QObject::QObject;

    static constexpr int plain_style = 0;
    static constexpr int balloon_style = 1;
    // A flag of of_addtool: the control is watched, so its owner need not call of_relaymsg.
    static constexpr int watch_pointer = 0x10;

    int ii_tip_style = plain_style;                   // read once, when the first tool is added
    QColor il_tip_back_color = TipLook().back_color;  // the colours are read whenever a tool is added
    QColor il_tip_text_color = TipLook().text_color;

    // The tip is the first 79 GBK bytes of the text, and replaces any that the control had.
    // Returns the tool's id, or -1 without a control.
    int of_addtool(QWidget* control, const QString& text, int flags);
    // Reports a move of the pointer to `position` in the control.
    void of_relaymsg(const QWidget* control, QPoint position);

private:
    std::optional<Tooltips> tips_;
    int il_next_tool_id = 0;
};

}  // namespace ledgerbox
