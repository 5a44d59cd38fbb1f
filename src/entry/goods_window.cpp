/*
 * Puts a goods document on the screen: heading fields, a list of lines, and a foot with the remark
 * and the settlement. DocumentWindow decides when to show, read, check and lock; the overrides
 * here spread that over the widgets. The sum of the lines flows from the list into the settlement
 * panel, and the buttons act on the lines through commands_. The kind of goods document, taken
 * from the window name, settles which buttons and fields there are, with opening stock having
 * neither party nor payment.
 */
#include "entry/document_window.h"
#include "entry/line_commands.h"
#include "entry/picking.h"
#include "entry/settlement_panel.h"
#include "finance/dates/date_picker.h"
#include "finance/documents/document_slip.h"
#include "finance/globals.h"

namespace ledgerbox {
namespace {

// Sales, purchases, their returns and the opening stock.
class GoodsWindow : public DocumentWindow {
public:
    // The kind is worked out from `name` here because types_ does not exist yet while the base
    // class is being built.
    GoodsWindow(const QString& name, Purpose purpose)
        : DocumentWindow(name, wording(goods_kind_of_window(name)).title, purpose,
                         goods_kind_of_window(name)) {
        add_heading_fields();
        add_line_buttons();
        body().addWidget(&dw_1, 1);
        add_foot();
        add_hint("st_1",
                 "提示：输入商品名称中的几个字或扫描条形码，按回车依次填写数量、单价；在空行上按回车结束录入"
                 "，Ctrl+S 保存。");
        if (types_ == books::sale) add_button("cb_5", "打印(&P)", "print", [this] { choose_print_format(); });
        if (!trades_)
            add_button("cb_6", "查找(&F)", "find", [this] { open_window("w_query_khmc", class_name()); });
        add_last_buttons();

        dw_1.on_sum_changed([this] { settlement_.set_total(dw_1.sum()); });
        // Prints by the stored number, not from the fields.
        on("printa4", [this] { print_document(stored().bh); });
    }

private:
    void add_heading_fields() {
        sle_1.setFixedWidth(300);
        sle_1.setPlaceholderText("输入名称中的几个字，按回车");
        // For opening stock the field is hidden but still exists, so showing and reading a
        // document need no special case.
        sle_1.setVisible(trades_);
        const auto typed = [this] { return sle_1.text(); };
        const auto found = [this] { go_to_blank_line(); };
        // Both callbacks are copied into the closure, since they are local and the closure
        // outlives this function.
        sle_1.on_enter([=, this] { enter_party(*this, typed, found); });
        if (trades_) {
            add_criterion(words_.party, sle_1);
            add_criterion({}, make_tool("cb_7", "选择(&K)", "person", [=, this] {
                              sle_1.setFocus();
                              pick_party(*this, typed, found);
                          }));
        }
        add_criterion("日期", uo_1);
        for (QLabel* label : {&st_2, &st_3}) {
            label->setTextFormat(Qt::PlainText);
            label->setProperty("role", "muted");
            label->setMinimumWidth(120);
        }
        add_criterion("单号", st_2);
        add_criterion("操作员", st_3);
    }

    // Tab passes these buttons by: their Alt keys work from any field.
    QPushButton& make_tool(const QString& name, const QString& text, const QString& icon, Handler clicked) {
        QPushButton& button = make_button(name, text, icon, std::move(clicked));
        button.setFocusPolicy(Qt::ClickFocus);
        // Being in inputs_ is what gets a button disabled by lock_fields(); buttons made with
        // add_button() are not affected.
        inputs_.push_back(&button);
        return button;
    }

    void add_line_buttons() {
        auto* row = new QHBoxLayout;
        body().addLayout(row);
        const auto add = [&](const char* name, const char* text, const char* icon, const Handler& command) {
            row->addWidget(&make_tool(name, text, icon, [this, command] {
                // The cell being edited is taken over first, so the command works on its new text.
                // If the text does not fit, the command does not run.
                if (dw_1.accept_text()) command();
            }));
        };
        add("cb_8", "选商品(&G)", "find", [this] { commands_.pick_goods(); });
        add("cb_9", "选条码(&B)", "list", [this] { commands_.pick_barcode(); });
        // The sales side chooses prices, a return to the supplier chooses the purchase price, and
        // the remaining kinds can register barcodes. The buttons that choose a cost are left out
        // for an operator from whom cost is hidden.
        if (is_sales_side(types_)) {
            add("cb_10", "连续扫描(&Q)", "barcode", [this] { commands_.scan(); });
            add("cb_11", "选售价(&J)", "price", [this] { commands_.choose_sale_price(); });
            if (!hides_cost()) add("cb_12", "选成本(&O)", "purchase", [this] { commands_.choose_cost(); });
        } else if (types_ == books::supplier_return) {
            if (!hides_cost()) add("cb_12", "选进价(&J)", "price", [this] { commands_.choose_cost(); });
        } else {
            add("cb_13", "登记条码(&T)", "barcode", [this] { commands_.edit_barcodes(); });
        }
        row->addStretch();
        add("cb_14", "插入行(&A)", "add", [this] { commands_.insert_line(); });
        // Skips accept_text(), unlike the other line buttons, so a text that does not fit cannot
        // stop the row from being deleted by this check.
        row->addWidget(&make_tool("cb_15", "删除行(&D)", "delete", [this] { commands_.delete_line(); }));
    }

    void add_foot() {
        auto* card = new QFrame;
        card->setProperty("role", "card");
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 8, 12, 8);
        auto* caption = new QLabel("备注(&R)");
        // Makes Alt+R in the caption lead to the remark field.
        caption->setBuddy(&sle_2);
        row->addWidget(caption);
        row->addWidget(&sle_2, 1);
        row->addSpacing(24);
        row->addWidget(&settlement_);
        body().addWidget(card);
        if (!trades_) settlement_.show_total_only();
        settlement_.paid_field().on_enter([this] { cb_1.setFocus(); });
    }

    QString party() const { return party_name(sle_1.text(), stored().khmc); }

    static void focus(LineEdit& field) {
        field.setFocus();
        field.selectAll();
    }

    // Where a scan adds a line, and cannot overwrite one.
    void go_to_blank_line() { dw_1.go_to(dw_1.row_count(), "spmc"); }

    // Opening stock has no payment to fill in, so the lines lead straight to the save button.
    void finish_lines() { trades_ ? focus(settlement_.paid_field()) : cb_1.setFocus(); }

    void show_document(const books::Document& document) override {
        sle_1.setText(document.khmc);
        uo_1.of_write_datetime(document.rq);
        st_2.setText(shown_number());
        st_3.setText(document.empname);
        sle_2.setText(document.demo);
        dw_1.show_lines(document.lines);
        // Comes after show_lines(), because the total is the sum of the lines just shown.
        settlement_.start(dw_1.sum(), document.paid);
    }

    void read_fields(books::Document& document) const override {
        document.khmc = party();
        // Keeps the time of day, so an unchanged day gives back exactly the stored moment and is
        // not taken for an edit.
        document.rq = Moment(uo_1.date(), document.rq.time());
        document.demo = sle_2.text();
        document.lines = dw_1.lines();
        document.amount = dw_1.sum();
        // This is also called while paid holds no number; 0 stands in then, and has_pending_text()
        // reports the field as unsaved work. For opening stock the stored value stays.
        if (trades_) document.paid = settlement_.paid().value_or(0);
    }

    bool has_pending_text() const override { return dw_1.has_pending_text() || !settlement_.paid(); }

    // The order counts: the cell in progress is accepted, the typed date is interpreted, and only
    // then are the named lines filled. Payment is checked last, and its message comes from here
    // because a text that is no number would reach the later checks as 0.
    bool accept_input() override {
        if (!dw_1.accept_text()) return false;
        uo_1.interpretText();
        dw_1.fill_named_lines();
        if (!settlement_.paid()) point_out({books::Field::Paid, "必须是数字!"});
        return settlement_.paid().has_value();
    }

    void point_out(const books::Fault& fault) override {
        switch (fault.field) {
            case books::Field::Party: complain(words_.party, fault.complaint); return focus(sle_1);
            case books::Field::Date: complain("日期", fault.complaint); return uo_1.setFocus();
            case books::Field::Paid:
                complain(words_.paid, fault.complaint);
                return focus(settlement_.paid_field());
            // Faults in the remaining fields belong to a line, and the list shows them itself.
            default: return dw_1.point_out(fault);
        }
    }

    void lock_fields(bool locked) override {
        // Blank lines are dropped before the list becomes read-only. Unlocking leaves the lines as
        // they are.
        if (locked) dw_1.drop_blank_lines();
        dw_1.set_read_only(locked);
        for (QWidget* input : inputs_) input->setEnabled(!locked);
    }

    void focus_first_field() override {
        // With a party already there, or none needed, typing can begin with the goods at once.
        if (trades_ && sle_1.text().isEmpty())
            sle_1.setFocus();
        else
            go_to_blank_line();
    }

    // The slip is printed from the books, so that paper and books cannot differ.
    void choose_print_format() {
        // A stored document without changes goes straight to the choice of format. Otherwise the
        // operator has to agree to save, and a save that fails opens nothing.
        if ((stored().bh.isEmpty() || has_unsaved_work()) &&
            !(ask("提示", "单据保存后才能打印，是否现在保存？", Icon::Question, Answer::Yes) && save()))
            return;
        open_window("w_printchoose", class_name());
    }

    // Members are initialized in the order of their declaration: words_, trades_, the list and the
    // settlement panel all depend on this one, so it has to stay above them.
    const QString types_ = goods_kind_of_window(class_name());
    const Wording words_ = wording(types_);
    const bool trades_ = types_ != books::opening_stock;  // with a party, and for money

    LineEdit& sle_1 = make<LineEdit>(party_field);
    uo_comctl_datetime& uo_1 = make<uo_comctl_datetime>("uo_1");
    QLabel& st_2 = make<QLabel>("st_2");
    QLabel& st_3 = make<QLabel>("st_3");
    // The party is asked for through a callback, so the list gets the name as it stands at that
    // moment, not as it was when the window was built.
    LineList& dw_1 = make<LineList>(entry_list, types_, [this] { return party(); });
    LineEdit& sle_2 = make<LineEdit>("sle_2");
    SettlementPanel& settlement_ = make<SettlementPanel>("settlement", words_);
    LineCommands commands_{*this, dw_1, [this] { finish_lines(); }};
    // Has to follow the widgets it points to. The list is missing here because lock_fields() makes
    // it read-only instead of disabling it.
    std::vector<QWidget*> inputs_ = {&sle_1, &uo_1, &sle_2, &settlement_.paid_field()};
};

// No kind is given here, unlike the purpose: goods_kind_of_window() derives it from the name, so a
// new window needs a name that function can answer for.
const WindowClass<GoodsWindow> goods_windows[] = {
    WindowClass<GoodsWindow>("w_ware_sales", Purpose::Enter),
    WindowClass<GoodsWindow>("w_ware_sales_modify", Purpose::Modify),
    WindowClass<GoodsWindow>("w_ware_sales_reback", Purpose::Enter),
    WindowClass<GoodsWindow>("w_ware_sales_reback_modify", Purpose::Modify),
    WindowClass<GoodsWindow>("w_ware_stock", Purpose::Enter),
    WindowClass<GoodsWindow>("w_ware_stock_modify", Purpose::Modify),
    WindowClass<GoodsWindow>("w_ware_stock_reback", Purpose::Enter),
    WindowClass<GoodsWindow>("w_ware_stock_reback_modify", Purpose::Modify),
    WindowClass<GoodsWindow>("w_ware_stock_setvalue", Purpose::Opening),
};

}  // namespace
}  // namespace ledgerbox
