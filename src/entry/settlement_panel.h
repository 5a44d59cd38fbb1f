#pragma once

#include <QWidget>

#include "finance/documents/wording.h"
#include "platform/ui/controls.h"
#include "platform/value/decimal.h"

namespace ledgerbox {

// A goods document's total, what is paid with it and the rest that is owed. The payment follows the
// total until the operator changes it.
class SettlementPanel : public QWidget {
public:
    explicit SettlementPanel(const Wording& words);

    void start(Decimal total, Decimal paid);
    void set_total(Decimal total);
    // Nothing if the text is no number. An empty field is 0.
    std::optional<Decimal> paid() const;
    LineEdit& paid_field() { return *paid_; }
    // For a document with which no money changes hands.
    void show_total_only();

private:
    void show_paid(Decimal paid);
    void show_owed();

    QLabel* total_label_;
    LineEdit* paid_;
    QLabel* owed_label_;
    Decimal total_;
    bool follows_total_ = true;
};

}  // namespace ledgerbox
