#pragma once

#include "platform/ui/tooltips.h"

namespace ledgerbox {

// Balloon tips for the controls of a window. The caller names a tool by its control and by the id that
// of_addtool gave it. Lengths are in pixels.
class nvo_tooltipbox {
public:
    nvo_tooltipbox();

    // The tip is the first 120 GBK bytes of the text. Without a control the operator is told, and the
    // result is -1.
    int of_addtool(QWidget* control, const QString& text);
    // Always 1, whether or not there was such a tool.
    int of_removetool(const QWidget* control, int id);

    // of_settiptext takes the whole text, of_updatetiptext its first 255 GBK bytes.
    void of_settiptext(const QWidget* control, int id, const QString& text);
    void of_updatetiptext(const QWidget* control, int id, const QString& text);
    // In the control's own coordinates; right and bottom lie just outside the tool.
    void of_settoolrect(const QWidget* control, int id, int left, int top, int right, int bottom);
    // Reports a move of the pointer to `position` in the control.
    void of_relaymsg(const QWidget* control, QPoint position);

    // A tracked tip shows at the given point of the screen, wherever the pointer is.
    void of_trackactivate(const QWidget* control, int id, bool activate);
    void of_settrackposition(int x, int y);

    void of_setmaxwidth(int width);
    void of_setbkcolor(const QColor& color);
    void of_settextcolor(const QColor& color);
    void of_settitle(TipIcon icon, const QString& title);
    void of_setfont(const QFont& font);
    QFont of_getfont() const;

private:
    Tooltips tips_{Tooltips::Shown::always};
    int il_nextid = 1;
};

}  // namespace ledgerbox
