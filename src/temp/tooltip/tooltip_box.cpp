/*
 * Gives each tool an id and passes the calls on to tips_, which keeps the tips and shows them. A
 * tool is known by its control and id together, so later calls need the same pair that of_addtool
 * was given and returned. Colours, font, title and width belong to the whole box, not to one tool.
 */
#include "temp/tooltip/tooltip_box.h"

#include "platform/ui/messages.h"
#include "platform/value/gbk.h"

namespace ledgerbox {
namespace {

// Counted in GBK bytes, where a Chinese character takes two: 120 bytes hold 60 of them.
constexpr int added_text_bytes = 120;
constexpr int updated_text_bytes = 255;

}  // namespace

nvo_tooltipbox::nvo_tooltipbox() { tips_.set_look(&TipLook::balloon, true); }

int nvo_tooltipbox::of_addtool(QWidget* control, const QString& text) {
    // The id is used up even when the tool can't be added, so a later tool does not get the same
    // one.
    const int id = il_nextid++;
    if (tips_.add(control, id, gbk_left(text, added_text_bytes), Tooltips::Moves::watched)) return id;
    message_box("Error", "Cannot register object in the toolwindow control!", Icon::Stop);
    return -1;
}

int nvo_tooltipbox::of_removetool(const QWidget* control, int id) {
    tips_.remove({control, id});
    return 1;
}

void nvo_tooltipbox::of_settiptext(const QWidget* control, int id, const QString& text) {
    tips_.set_text({control, id}, text);
}

void nvo_tooltipbox::of_updatetiptext(const QWidget* control, int id, const QString& text) {
    of_settiptext(control, id, gbk_left(text, updated_text_bytes));
}

void nvo_tooltipbox::of_settoolrect(const QWidget* control, int id, int left, int top, int right,
                                    int bottom) {
    // QRect takes a width and a height. Left 10 and right 50 give a width of 40; with the two
    // swapped it is 0, not -40.
    tips_.set_area({control, id}, QRect(left, top, std::max(0, right - left), std::max(0, bottom - top)));
}

void nvo_tooltipbox::of_relaymsg(const QWidget* control, QPoint position) {
    tips_.pointer_moved(control, position);
}

void nvo_tooltipbox::of_trackactivate(const QWidget* control, int id, bool activate) {
    tips_.track({control, id}, activate);
}

void nvo_tooltipbox::of_settrackposition(int x, int y) { tips_.set_track_position({x, y}); }

void nvo_tooltipbox::of_setmaxwidth(int width) { tips_.set_look(&TipLook::max_width, width); }

void nvo_tooltipbox::of_setbkcolor(const QColor& color) { tips_.set_look(&TipLook::back_color, color); }

void nvo_tooltipbox::of_settextcolor(const QColor& color) { tips_.set_look(&TipLook::text_color, color); }

void nvo_tooltipbox::of_settitle(TipIcon icon, const QString& title) {
    tips_.set_look(&TipLook::icon, icon);
    tips_.set_look(&TipLook::title, title);
}

void nvo_tooltipbox::of_setfont(const QFont& font) { tips_.set_look(&TipLook::font, font); }

QFont nvo_tooltipbox::of_getfont() const { return tips_.look().font; }

}  // namespace ledgerbox
