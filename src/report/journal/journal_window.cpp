/*
 * Lists the documents of a period in one of four ways and lets the current one be modified,
 * deleted or printed. The choice in ddlb_1 decides which view a query fills: dw_1 by date, dw_2 by
 * party, dw_10 by income or expense items; a double click on a party goes on to dw_3. The commands
 * act on whichever view is shown, through take_current_document, which also keeps the document's
 * number in is_bh. listed_revision_ tells a deletion whether dw_1 can simply drop the row or has
 * to be read again.
 */
#include "books/kinds.h"
#include "books/reports/journal.h"
#include "finance/documents/document_commands.h"
#include "finance/documents/document_slip.h"
#include "finance/report_window.h"

namespace ledgerbox {
namespace {

// These four texts are both the choices on screen and the values that the code compares with.
constexpr auto by_date = "按单据日期显示";
constexpr auto by_party = "按客户名称显示";
constexpr auto by_income = "按收入项目显示";
constexpr auto by_expense = "按费用项目显示";

// Matches kinds that have no goods lines. A type that is not among the kinds counts as not cash,
// and so needs the right to modify.
bool is_cash(const QString& types) {
    return std::ranges::any_of(
        books::kinds(), [&](const books::Kind& kind) { return kind.types == types && !kind.has_lines(); });
}

// The documents of every kind in a period: by date, by party, or as income or expense items.
class JournalWindow : public ReportWindow {
public:
    explicit JournalWindow(const QString& name) : ReportWindow(name, "单据流水账") {
        add_period();
        add_criterion("显示方式", ddlb_1);
        ddlb_1.setMinimumWidth(160);
        add_criterion("收支项目", ddlb_2);
        add_query_button("cb_1", [this] { query(); });

        add_find_button("cb_7");
        add_button("cb_6", "修改(&M)", "edit", [this] { modify_current(); });
        add_button("cb_3", "删除(&D)", "delete", [this] { delete_current(); });
        add_button("cb_4", "打印单据(&P)", "print", [this] { print_current(); });
        add_button("cb_2", "打印列表(&L)", "list", [this] { print(shown()); });
        add_close_button("cb_5");
        st_2.blink();

        ddlb_1.on_selected([this] { offer_items(); });
        ddlb_2.on_selected([this] { narrow_to_item(ddlb_2.text()); });
        dw_2.on_double_click([this](Row row) {
            if (row) list_party(row.text("khmc"));
        });
        // dw_2 is left out because its rows are parties, which have no document to modify.
        for (DataWindow* documents : {&dw_1, &dw_3, &dw_10})
            documents->on_double_click([this](Row) { modify_current(); });
        // Prints the number that a command last put in is_bh, whatever row is current by now.
        on("printxsa4", [this] { print_document(is_bh); });
    }

private:
    void open() override {
        ddlb_1.set_items({by_date, by_party, by_income, by_expense});
        ddlb_2.setPlaceholderText("全部");
        offer_items();
    }

    // The views by date and by party have no items, which leaves the second drop-down empty and
    // disabled.
    QStringList items_of_view() const {
        if (ddlb_1.text() == by_income) return books::income_items();
        return ddlb_1.text() == by_expense ? books::expense_items() : QStringList();
    }

    void offer_items() {
        ddlb_2.set_items(items_of_view());
        ddlb_2.set_text("");
        ddlb_2.setEnabled(ddlb_2.count() > 0);
    }

    void narrow_to_item(const QString& item) {
        // Works on the rows that dw_10 already holds, and an empty item lifts the filter.
        dw_10.filter(item.isEmpty() ? "" : "types = " + quoted(item));
        dw_10.set_text(books::scope_text, "收支项目：" + (item.isEmpty() ? "全部" : item));
    }

    // Over the dates that the pickers show now, which need not be those of the last query.
    void fill(DataWindow& list, const Value& subject = {}) {
        compute([&] {
            const Period days = period_for(list);
            list.retrieve(SQLCA, {days.start, days.end, subject});
        });
        show_view(list);
        list.setFocus();
    }

    void query() {
        if (ddlb_1.text() == by_date) {
            list_documents();
            st_2.setText("提示：双击选中单据可修改编辑单据明细");
        } else if (ddlb_1.text() == by_party) {
            fill(dw_2);
            st_2.setText("提示：双击客户名称显示单据明细");
        } else {
            list_items(ddlb_1.text() == by_income);
        }
    }

    void list_documents() {
        // Noted before reading, so that a change to the books meanwhile leaves the list counted as
        // out of date. Noted afterwards, such a change would go unnoticed.
        listed_revision_ = SQLCA.revision();
        fill(dw_1);
    }

    void list_party(const QString& khmc) {
        dw_3.set_text(books::scope_text, "往来单位：" + books::party_label(khmc));
        fill(dw_3, khmc);
    }

    void list_items(bool income) {
        // dw_10 serves both income and expense, so the old rows and filter go before the title and
        // columns change over.
        dw_10.reset();
        narrow_to_item("");
        dw_10.set_text(title_text, income ? "收入流水账" : "支出流水账");
        dw_10.set_visible("compute_2", income);
        dw_10.set_visible("compute_3", !income);
        fill(dw_10, text_array(items_of_view()));
    }

    // False where there is none, as in the list of parties.
    Row take_current_document() {
        // Rows count from 1, so row(0) stands for no document, and is_bh then keeps its earlier
        // value.
        const Row document = &shown() == &dw_2 ? dw_1.row(0) : shown().current();
        if (document) is_bh = document.text("bh");
        return document;
    }

    void modify_current() {
        const Row document = take_current_document();
        modify_document(document, {.needs_modify_right = !is_cash(document.text("types"))});
    }

    CommandTerms deletion_terms(const QString& types) const {
        // Deleting never asks for the right to modify. The wording depends on the kind of document
        // and, for purchases and customer returns, on whether dw_3 is the view shown.
        CommandTerms terms{.needs_modify_right = false};
        if (is_cash(types)) terms.refusal_title = terms.question_title = "提示";
        if (&shown() == &dw_3 && types == books::purchase) terms.question_title = "提示";
        if (&shown() == &dw_3 && types == books::customer_return) terms.refusal = "您没有商品退货操作权限!";
        return terms;
    }

    void delete_current() {
        const Row document = take_current_document();
        // Must be worked out before the deletion, which changes the revision itself: a list read
        // at revision 7 would look stale at 8 although only this row differs. The caption is
        // compared too, because the pickers may have moved since the query.
        const bool dw_1_up_to_date =
            listed_revision_ == SQLCA.revision() && dw_1.text(period_text) == period().caption();
        if (!delete_document(document, deletion_terms(document.text("types")))) return;

        // dw_1 is not touched here and keeps its older revision, so a later deletion there reads
        // the list afresh.
        if (&shown() != &dw_1) return shown().discard_row(document.index());
        if (!dw_1_up_to_date) return list_documents();
        // Reading years of documents again would only bring back the same rows, less this one.
        dw_1.discard_row(document.index());
        dw_1.set_current_row(1);
        // dw_1 now reflects the deletion, so the next one can again drop its row without reading.
        listed_revision_ = SQLCA.revision();
    }

    void print_current() {
        if (!ask("", "是否按当前选定的单据打印?", Icon::Exclamation)) return;
        const Row document = take_current_document();
        // A sale first goes to a window that chooses the print format. is_bh is already set by
        // then, and the `printxsa4` handler relies on it.
        if (document.text("types") == books::sale)
            open_window("w_printchoose", class_name() + ".dw_4");
        else if (document)
            print_document(is_bh, prices_for_operator(document.text("types")));
    }

    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
    DropDown& ddlb_2 = make<DropDown>("ddlb_2");
    DataWindow& dw_1 = add_view("dw_1", books::journal_documents());
    DataWindow& dw_2 = add_view("dw_2", books::journal_parties());
    DataWindow& dw_3 = add_view("dw_3", books::journal_of_party());
    DataWindow& dw_10 = add_view("dw_10", books::journal_of_items());
    HintLine& st_2 = add_hint("st_2", "提示：选好日期和显示方式后按“查询”，双击单据可修改。");
    QString is_bh;
    qint64 listed_revision_ = 0;  // of the books, when dw_1 last agreed with them
};

const WindowClass<JournalWindow> w_report_in_ex("w_report_in_ex");

}  // namespace
}  // namespace ledgerbox
