#pragma once

#include <QTimer>
#include <optional>
#include <vector>

#include "platform/ui/tip_bubble.h"

namespace ledgerbox {

// A set of tools, each an area of a control with a tip text, and the one bubble in which their tips show:
// after the pointer has rested on a tool, or for as long as the owner tracks one.
class Tooltips : public QObject {
public:
    struct Key {
        const QWidget* control;
        int id;
        bool operator==(const Key&) const = default;
    };
    // Who reports the pointer's moves over a tool: the set itself, or the owner through pointer_moved().
    enum class Moves { watched, relayed };
    enum class Shown { always, in_active_window };

    explicit Tooltips(Shown shown);

    const TipLook& look() const { return look_; }
    template <typename Field>
    void set_look(Field TipLook::*field, const std::type_identity_t<Field>& value) {
        look_.*field = value;
        refresh();
    }

    // The tool covers the control at its present size, and goes when the control does.
    // False if there is no control.
    bool add(QWidget* control, int id, const QString& text, Moves moves);
    void remove_all_of(const QObject* control);

    // These do nothing for a tool that is not there.
    void remove(Key key);
    void set_text(Key key, const QString& text);
    void set_area(Key key, QRect area);
    void track(Key key, bool on);

    void set_track_position(QPoint on_screen);
    void pointer_moved(const QWidget* control, QPoint position);

protected:
    bool eventFilter(QObject* control, QEvent* event) override;

private:
    struct Tool {
        Key key;
        QString text;
        QRect area;
        Moves moves;
    };

    Tool* find(std::optional<Key> key);
    void rest_on(std::optional<Key> key);
    void dismiss();
    void refresh();

    Shown shown_;
    TipLook look_;
    TipBubble bubble_;
    std::vector<Tool> tools_;

    std::optional<Key> under_pointer_;
    QPoint pointer_position_;
    QTimer waiting_;  // runs from the pointer's arrival until its tip appears
    QTimer showing_;  // runs while that tip is up

    std::optional<Key> tracked_;
    QPoint track_position_;
};

}  // namespace ledgerbox
