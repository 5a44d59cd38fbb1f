#include "system/widgets/tooltip.h"

#include "platform/value/gbk.h"

namespace ledgerbox {
namespace {

constexpr int text_bytes = 79;

}  // namespace

int uo_tooltip::of_addtool(QWidget* control, const QString& text, int flags) {
    if (!tips_) {
        tips_.emplace(Tooltips::Shown::in_active_window);
        tips_->set_look(&TipLook::balloon, ii_tip_style == balloon_style);
        tips_->set_look(&TipLook::hide_mnemonics, ii_tip_style == balloon_style);
    }
    tips_->set_look(&TipLook::text_color, il_tip_text_color);
    tips_->set_look(&TipLook::back_color, il_tip_back_color);

    // Every tool covers its whole control, so an earlier one would hide the new one for ever.
    tips_->remove_all_of(control);
    const int id = il_next_tool_id++;
    const auto moves = flags & watch_pointer ? Tooltips::Moves::watched : Tooltips::Moves::relayed;
    return tips_->add(control, id, gbk_left(text, text_bytes), moves) ? id : -1;
}

void uo_tooltip::of_relaymsg(const QWidget* control, QPoint position) {
    if (tips_) tips_->pointer_moved(control, position);
}

}  // namespace ledgerbox
