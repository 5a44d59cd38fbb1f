#pragma once

#include <QAbstractButton>
#include <functional>

namespace ledgerbox {

// The pictures `p_1` ... and captions `t_1` ... of the navigation sheet. The objects are unpainted
// buttons that take the pointer and the keys; the panel paints them all, a picture and its caption as one
// card.
class NavigationPanel : public QWidget {
public:
    enum class Border { None = 0, Raised = 1, Lowered = 5 };

    NavigationPanel();

    // The pointer has entered an object.
    std::function<void()> on_hover;
    // With the name of the menu item that the clicked object stands for.
    std::function<void(const QString&)> on_command;

    Border border(const QString& object) const;

private:
    struct Card;
    static const std::vector<Card>& cards();

    QAbstractButton* add_object(const QString& name, const QRect& area, const QString& item);
    void paint_card(QPainter& painter, const Card& card) const;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* object, QEvent* event) override;

    QString is_hover_name;
    bool hovered_is_lowered_ = false;
};

}  // namespace ledgerbox
