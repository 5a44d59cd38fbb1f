/*
 * Paints a banner and a grid of cards, while child buttons that draw nothing lie over them and
 * collect pointer and key input. The constructor places the buttons from the table in `cards()`
 * and `paintEvent` draws from the same table, so areas and object names must agree. `eventFilter`
 * and the `pressed` handler record which object is hovered and whether it is lowered, then ask for
 * a repaint, which reads that state through `border()`. `on_hover` and `on_command` are called
 * unchecked, so the owner has to set both before the panel takes input.
 */
#include "finance/navigation/navigation_panel.h"

#include <QKeyEvent>

#include "finance/globals.h"
#include "finance/navigation/banner.h"
#include "platform/ui/controls.h"
#include "platform/ui/theme.h"
#include "platform/value/clock.h"

namespace ledgerbox {
namespace {

constexpr QSize panel_size(1000, 600);
constexpr QRect banner_area(10, 6, 980, 112);
constexpr int picture_height = 106;

// Large cards run four to a row. Index 5 gives column 1 and row 1, so its area starts at x 260, y
// 340; that row ends at 520, above the small cards at 544.
QRect large_card(int index) { return {10 + index % 4 * 250, 140 + index / 4 * 200, 230, 180}; }
QRect small_card(int index) { return {260 + index * 165, 544, 150, 46}; }

class PanelObject : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

private:
    void paintEvent(QPaintEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override {
        // `click()` emits pressed, released and clicked, so Enter runs the same handlers as the
        // mouse.
        is_enter(*event) ? click() : QAbstractButton::keyPressEvent(event);
    }
};

void draw_text(QPainter& painter, const QRect& area, const QString& text, int size, bool bold, QColor color) {
    QFont font = painter.font();
    font.setPixelSize(size);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignCenter, text);
}

}  // namespace

struct NavigationPanel::Card {
    int number;
    QRect area;
    QString item, icon, caption;
    QString note;  // only large cards have one, and a caption object
    QColor color = colors::muted;

    QString picture() const { return "p_" + QString::number(number); }
    QString text() const { return "t_" + QString::number(number); }
};

const std::vector<NavigationPanel::Card>& NavigationPanel::cards() {
    // `number` only names a card's objects; the index given to `large_card` or `small_card` places
    // it. Row order is the order in which the buttons are created, and so the order in which Tab
    // visits them.
    static const std::vector<Card> table = {
        {1, large_card(0), "m_4131", "purchase", "采购进货", "登记进货，增加库存", 0x1f66b3},
        {2, large_card(1), "m_4141", "sale", "商品销售", "开单、扫码、打印", 0xe0662b},
        {3, large_card(2), "m_415", "income", "现金收入", "收回欠款和其他收入", 0x1e9160},
        {4, large_card(3), "m_416", "outlay", "现金支出", "支付欠款和各项费用", 0xc8414f},
        {5, large_card(4), "m_503", "stock", "库存一览表", "还有多少货，值多少钱", 0x12889b},
        {6, large_card(5), "m_501", "receivable", "应收款查询", "客户欠款和对账单", 0xc08a0b},
        {7, large_card(6), "m_债务一览表（应付款）", "payable", "应付款查询", "欠供货商的货款", 0x7356c2},
        {8, large_card(7), "m_417", "journal", "单据修改", "查找、修改、删除单据", 0x4a6283},
        {9, small_card(0), "m_203", "help", "操作帮助"},
        {10, small_card(1), "m_103", "password", "密码设置"},
        {11, small_card(2), "m_退出", "exit", "退出系统"},
    };
    return table;
}

NavigationPanel::NavigationPanel() {
    setFixedSize(panel_size);
    add_object("p_14", banner_area, {})->setFocusPolicy(Qt::NoFocus);
    for (const Card& card : cards()) {
        QAbstractButton* picture = add_object(card.picture(), card.area, card.item);
        picture->setAccessibleName(card.caption);
        if (!focusProxy()) setFocusProxy(picture);
        // A small card keeps one button over its whole area. A large one is split: the picture
        // button gets the top 106 pixels and the caption button the other 74, without focus, so
        // that Tab stops once per card.
        if (card.note.isEmpty()) continue;
        picture->resize(card.area.width(), picture_height);
        add_object(card.text(), card.area.adjusted(0, picture_height, 0, 0), card.item)
            ->setFocusPolicy(Qt::NoFocus);
    }
}

QAbstractButton* NavigationPanel::add_object(const QString& name, const QRect& area, const QString& item) {
    auto* object = new PanelObject(this);
    object->setObjectName(name);
    object->setGeometry(area);
    object->installEventFilter(this);
    if (!item.isEmpty()) object->setCursor(Qt::PointingHandCursor);
    connect(object, &QAbstractButton::pressed, this, [this, name] {
        // Only the hovered object is lowered; a key press on another card leaves the flag alone.
        // Once set, it lasts until the pointer next enters or leaves an object.
        hovered_is_lowered_ |= name == is_hover_name;
        update();
    });
    if (!item.isEmpty()) connect(object, &QAbstractButton::clicked, this, [this, item] { on_command(item); });
    return object;
}

NavigationPanel::Border NavigationPanel::border(const QString& object) const {
    return object != is_hover_name ? Border::None : hovered_is_lowered_ ? Border::Lowered : Border::Raised;
}

bool NavigationPanel::eventFilter(QObject* object, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        is_hover_name = type == QEvent::Enter ? object->objectName() : QString();
        hovered_is_lowered_ = false;
        update();
    }
    if (type == QEvent::Enter) on_hover();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) update();
    return false;
}

void NavigationPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int lift = border("p_14") == Border::Raised ? -2 : border("p_14") == Border::Lowered ? 1 : 0;
    paint_banner(painter, banner_area.translated(0, lift), "记好每一笔账，管好每一件货",
                 QLocale().toString(today(), "yyyy年M月d日 dddd") + "\n操作员：" + gstr_login.operator_name);
    for (const Card& card : cards()) paint_card(painter, card);
}

void NavigationPanel::paint_card(QPainter& painter, const Card& card) const {
    // The enumerators grow from None to Lowered, so the maximum is the state of the half that the
    // pointer is on. With the pointer on `t_3`, `p_3` gives None and `t_3` gives Raised, and the
    // whole card is raised.
    const Border state = std::max(border(card.picture()), border(card.text()));
    const bool focused = findChild<QWidget*>(card.picture())->hasFocus();
    const QRect area = card.area.translated(0, state == Border::Raised    ? -3
                                               : state == Border::Lowered ? 1
                                                                          : 0);
    const auto tint = [&](int alpha) {
        return QColor(card.color.red(), card.color.green(), card.color.blue(), alpha);
    };

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(31, 41, 55, 7));
    // The layers are nearly transparent and overlap, so the shadow darkens towards the card: six
    // layers when raised, two at rest, none when lowered.
    for (int spread = state == Border::Raised ? 6 : state == Border::None ? 2 : 0; spread > 0; --spread)
        painter.drawRoundedRect(area.adjusted(1 - spread, 2, spread - 1, spread + 1), 12 + spread,
                                12 + spread);
    painter.setPen(state == Border::None && !focused ? QPen(colors::rule) : QPen(card.color, 1.6));
    painter.setBrush(state == Border::Lowered ? colors::shade : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    if (card.note.isEmpty()) {
        painter.drawPixmap(area.left() + 28, area.center().y() - 9, icon_picture(card.icon, 20, card.color));
        return draw_text(painter, area.adjusted(28, 0, 0, 0), card.caption, 15, false, colors::ink);
    }
    // `center()` rounds down for an even width, which is why 37 and not 38 is subtracted. For a
    // card at x 10 the centre is 124, so the plate covers 87 to 162 and leaves 77 pixels on each
    // side.
    const QRect plate(area.center().x() - 37, area.top() + 24, 76, 76);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint(28));
    painter.drawRoundedRect(plate, 22, 22);
    painter.drawPixmap(plate.topLeft() + QPoint(16, 16), icon_picture(card.icon, 44, card.color));
    draw_text(painter, {area.left(), area.top() + 110, area.width(), 30}, card.caption, 19, true,
              colors::ink);
    draw_text(painter, {area.left(), area.top() + 140, area.width(), 22}, card.note, 13, false,
              colors::muted);
}

}  // namespace ledgerbox
