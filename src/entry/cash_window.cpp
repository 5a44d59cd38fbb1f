/*
 * Shows one cash document as a one-row form on top of DocumentWindow, which drives loading,
 * checking and saving. The category in the row decides how the rest behaves: whether the paid
 * amount may be typed, whether a party is needed, and what the hint says. Edits come in through
 * follow_edit(), which keeps paid equal to the amount until the operator types a different course.
 * The table at the end gives a window name its purpose and its first category.
 */
#include "entry/account_fields.h"
#include "entry/document_window.h"
#include "finance/documents/line_fill.h"
#include "finance/documents/wording.h"

namespace ledgerbox {
namespace {

ListDefinition cash_form(const Wording& words) {
    Column day = day_column("rq", "日期").editable();
    day.alignment = Alignment::Left;
    return {
        .columns = {text_column("bh", "单号"), text_column("empname", "操作员"), day,
                    text_column("types", "类别").editable(), text_column("khmc", words.party).editable(),
                    money_column("amount", "金额").editable(), money_column("paid", words.paid).editable(),
                    money_column("owed", words.owed).computed("amount - paid"),
                    text_column("demo", "备注").editable()},
        .form_columns = 1,
    };
}

// The kinds that one window can switch between.
QStringList kinds_like(const QString& types) {
    // A kind without a document class can be exchanged for no other, so the result is that kind
    // alone. Otherwise it is all kinds of the same class, in the order of books::kinds().
    const QString& document_class = books::kind(types).document_class;
    QStringList found;
    for (const books::Kind& kind : books::kinds())
        if (document_class.isEmpty() ? kind.types == types : kind.document_class == document_class)
            found += kind.types;
    return found;
}

QString advice_on(const books::Kind& kind) {
    if (kind.cash == 0) return "提示：填写开始记账时手头的现金。再次保存会替换原来的数额。";
    const QString account = kind.side == books::Account::Receivable ? "应收款" : "应付款";
    // A negative cash on the receivable side, or a positive one on the payable side, adds to the
    // account. With Receivable and cash 1 this is true == false, so the hint says 减少; with Payable
    // and cash 1 it is false == false, so it says 增加.
    const bool adds = (kind.side == books::Account::Receivable) == (kind.cash < 0);
    const QString effect = kind.charge != 0 ? "没有结清的部分记入对方的" + account
                                            : QString(adds ? "增加" : "减少") + "对方的" + account;
    return "提示：“" + kind.types + "”" + effect + "。在“类别”上按 ↓ 键可以更换。";
}

// Cash income, cash outlay and the opening cash.
class CashWindow : public DocumentWindow {
public:
    CashWindow(const QString& name, Purpose purpose, const QString& types)
        : DocumentWindow(name, wording(types).title, purpose, types),
          dw_1(make<DataWindow>(entry_list, cash_form(wording(types)))) {
        resize(840, 0);
        auto* card = new QFrame;
        card->setProperty("role", "card");
        (new QVBoxLayout(card))->addWidget(&dw_1);
        card->layout()->setContentsMargins(180, 20, 200, 20);
        body().addWidget(card);
        add_last_buttons();

        const QStringList kinds = kinds_like(types);
        dw_1.set_choices("types", {kinds, true});
        // Where the kind has no charge, paid is closed to typing because follow_edit() sets it
        // from the amount. The row is looked up at each call, so a new category takes effect at
        // once. `fixed` is copied, since `kinds` ends with the constructor.
        dw_1.protect([fixed = kinds.size() == 1](Row row, const QString& column) {
            return (column == u"types" && fixed) || (column == u"paid" && !has_charge(row));
        });
        for (const char* column : {"paid", "owed"}) dw_1.set_visible(column, purpose != Purpose::Opening);
        dw_1.on_item_changed([this](Row, const QString& column) { follow_edit(column); });
        dw_1.on_enter([this] { enter(); });
    }

private:
    static bool has_charge(Row form) { return books::kind(form.text("types")).charge != 0; }
    const books::Kind& kind() const { return books::kind(dw_1.current().text("types")); }

    // An empty party is passed over when the kind has no side. With a side, or with some text in
    // the cell, Enter goes to the party search instead.
    void enter() {
        const bool needs_party =
            kind().side != books::Account::None || !dw_1.current().text("khmc").isEmpty();
        if (dw_1.current_column() == u"khmc" && needs_party)
            enter_party_cell(*this, dw_1);
        else if (dw_1.current_column() == u"demo")
            cb_1.setFocus();
        else
            dw_1.move_on();
    }

    // The order of the tests matters: typing in paid ends the following, but a kind without a
    // charge starts it again. With amount 100 and paid 30, a new amount of 120 leaves paid at 30;
    // changing to a kind without a charge then makes it 120.
    void follow_edit(const QString& column) {
        if (column == u"paid") paid_follows_ = false;
        if (kind().charge == 0) paid_follows_ = true;
        if (paid_follows_) dw_1.set_item(1, "paid", dw_1.item(1, "amount"));
        st_1.setText(advice_on(kind()));
    }

    // A new document gets empty cells for amount and paid instead of zeros.
    void show_document(const books::Document& document) override {
        const bool is_new = document.bh.isEmpty();
        dw_1.fill([&](const auto& add) {
            add({shown_number(),
                 document.empname,
                 document.rq,
                 document.types,
                 document.khmc,
                 is_new ? Value() : document.amount,
                 is_new ? Value() : document.paid,
                 {},
                 document.demo});
        });
        // A document paid in full goes on following its amount. One of 100 with 30 paid does not,
        // so correcting the amount leaves the 30 alone.
        paid_follows_ = document.paid == document.amount;
        st_1.setText(advice_on(kind()));
    }

    void read_fields(books::Document& document) const override {
        read_account_fields(dw_1.current(), document);
        document.types = kind().types;
        // A kind that moves no cash keeps the paid value it was stored with.
        if (kind().cash != 0) document.paid = dw_1.current().number("paid");
    }

    bool has_pending_text() const override { return dw_1.has_pending_text(); }
    bool accept_input() override { return dw_1.accept_text(); }
    void point_out(const books::Fault& fault) override { point_out_in(dw_1, 1, fault); }

    void lock_fields(bool locked) override {
        dw_1.set_read_only(locked);
        cb_7.setEnabled(!locked);
    }

    void focus_first_field() override { dw_1.go_to(1, kind().cash == 0 ? "amount" : "types"); }

    DataWindow& dw_1;
    // Initializers of members run before the constructor body, so this button is added ahead of
    // those from add_last_buttons().
    QPushButton& cb_7 = add_button("cb_7", "选单位(&K)", "person", [this] { pick_party_cell(*this, dw_1); });
    HintLine& st_1 = add_hint("st_1", {});
    bool paid_follows_ = true;
};

const WindowClass<CashWindow> cash_windows[] = {
    WindowClass<CashWindow>("w_finance_income", Purpose::Enter, "营业收入"),
    WindowClass<CashWindow>("w_finance_income_modify", Purpose::Modify, "营业收入"),
    WindowClass<CashWindow>("w_finance_outlay", Purpose::Enter, "营业费用"),
    WindowClass<CashWindow>("w_finance_outlay_modify", Purpose::Modify, "营业费用"),
    WindowClass<CashWindow>("w_finance_income_setvalue", Purpose::Opening, books::opening_cash),
};

}  // namespace
}  // namespace ledgerbox
