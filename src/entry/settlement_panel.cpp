/*
 * Shows a total, an editable payment and the difference between them. The payment's value lives in
 * the text field and is parsed by paid() whenever it is needed. A new total is copied into the
 * payment until the operator types there.
 */
#include "entry/settlement_panel.h"

#include <QHBoxLayout>

#include "platform/value/display_format.h"

namespace ledgerbox {
namespace {

QString money(Decimal amount) { return formatted(amount, QString(formats::money)); }

QLabel* figure(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setProperty("role", "figure");
    label->setMinimumWidth(110);
    return label;
}

}  // namespace

SettlementPanel::SettlementPanel(const Wording& words)
    : total_label_(figure("st_total")), paid_(new LineEdit), owed_label_(figure("st_owed")) {
    paid_->setObjectName("sle_3");
    paid_->setAlignment(Qt::AlignRight);
    paid_->setFixedWidth(140);
    paid_->setStyleSheet("font-size: 18px; font-weight: bold");
    auto* paid_caption = new QLabel(words.paid + "(&Y)");
    paid_caption->setBuddy(paid_);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(10);
    row->addWidget(new QLabel(words.total));
    row->addWidget(total_label_);
    row->addWidget(paid_caption);
    row->addWidget(paid_);
    row->addSpacing(16);
    row->addWidget(new QLabel(words.owed));
    row->addWidget(owed_label_);

    // textEdited fires for typing but not for setText, so show_paid does not end the following.
    connect(paid_, &QLineEdit::textEdited, this, [this] {
        follows_total_ = false;
        show_owed();
    });
    paid_->on_modified([this](bool) {
        // Rewrites a valid number in money format; text that is no number stays as typed.
        if (const auto typed = paid()) show_paid(*typed);
    });
}

void SettlementPanel::start(Decimal total, Decimal paid) {
    // A payment of 100 on a total of 100 goes on following, while 80 on 100 stays 80. The payment
    // is shown before set_total, which works out the rest from the field.
    follows_total_ = paid == total;
    show_paid(paid);
    set_total(total);
}

void SettlementPanel::set_total(Decimal total) {
    total_ = total;
    total_label_->setText(money(total));
    if (follows_total_) show_paid(total);
    show_owed();
}

std::optional<Decimal> SettlementPanel::paid() const {
    if (paid_->text().trimmed().isEmpty()) return Decimal();
    const auto typed = Decimal::parse(paid_->text());
    return typed ? std::optional(typed->rounded(2)) : std::nullopt;
}

void SettlementPanel::show_total_only() {
    // Hides what was laid out after the total. The spacing item has no widget, hence the test.
    for (int index = layout()->indexOf(total_label_) + 1; index < layout()->count(); ++index)
        if (QWidget* widget = layout()->itemAt(index)->widget()) widget->hide();
}

void SettlementPanel::show_paid(Decimal paid) { paid_->setText(money(paid)); }

void SettlementPanel::show_owed() {
    const auto typed = paid();
    // More paid than due gives a negative rest: 100 less 120 shows -20. Unreadable text leaves it
    // empty.
    owed_label_->setText(typed ? money(total_ - *typed) : QString());
}

}  // namespace ledgerbox
