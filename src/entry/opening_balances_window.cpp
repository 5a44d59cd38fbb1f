/*
 * Edits the opening balances of one document type as a grid and stores them as a complete set.
 * open() loads the documents into rows, and entered() builds documents from the rows that are not
 * blank. The hidden bh ties a row to the document it came from. save() checks the rows, replaces
 * the stored set and loads it again, so the window goes on from what was stored.
 */
#include "books/entry/opening.h"
#include "entry/account_fields.h"
#include "entry/entry_window.h"
#include "finance/documents/line_fill.h"
#include "finance/globals.h"

namespace ledgerbox {
namespace {

// The order must match the values added in open(), with bh last.
ListDefinition balance_list(const QString& party_caption) {
    return {.columns = {text_column("khmc", party_caption, 260).editable(),
                        money_column("amount", "期初金额", 130).editable().totalled(),
                        day_column("rq", "日期").editable(), text_column("demo", "备注", 220).editable(),
                        hidden_column("bh")}};
}

// What each party owed, or was owed, when the books began. Every row is a document of its own.
class OpeningBalancesWindow : public EntryWindow {
public:
    OpeningBalancesWindow(const QString& name, const QString& types, const QString& party_caption)
        : EntryWindow(name, types),
          types_(types),
          dw_1(make<DataWindow>(entry_list, balance_list(party_caption))) {
        resize(920, 560);
        body().addWidget(&dw_1, 1);
        add_button("cb_7", "选单位(&K)", "person", [this] { pick_party_cell(*this, dw_1); });
        add_button("cb_14", "增加行(&A)", "add", [this] { go_to_blank_row(); });
        add_button("cb_15", "删除行(&D)", "delete", [this] { delete_row(); });
        add_close_button("cb_2");
        add_hint(
            "st_1",
            "提示：输入名称中的几个字按回车，再填写开始记账时的欠款。保存时以本表为准，替换原来的期初数。");

        dw_1.on_item_changed([this](Row, const QString&) { end_with_blank_row(); });
        dw_1.on_enter([this] { enter(); });
    }

private:
    void open() override {
        stored_ = books::opening_documents(SQLCA, types_);
        // Must be set before go_to_blank_row, which dates the new row with it.
        start_ = books::opening_moment(SQLCA);
        dw_1.fill([this](const auto& add) {
            for (const books::Document& each : stored_)
                add({each.khmc, each.amount, each.rq, each.demo, each.bh});
        });
        go_to_blank_row();
    }

    // The date is left out on purpose: end_with_blank_row writes one into each row it adds, so
    // counting it would make that row look filled and call for another.
    static bool is_blank(Row row) {
        return row.text("khmc").trimmed().isEmpty() && row.number("amount") == 0 &&
               row.text("demo").isEmpty();
    }

    void end_with_blank_row() {
        if (dw_1.row_count() == 0 || !is_blank(dw_1.row(dw_1.row_count())))
            dw_1.set_item(dw_1.insert_row(), "rq", start_);
    }

    void go_to_blank_row() {
        end_with_blank_row();
        dw_1.go_to(dw_1.row_count(), "khmc");
    }

    void enter() {
        if (dw_1.current_column() == u"khmc") return enter_party_cell(*this, dw_1);
        end_with_blank_row();
        // The blank row is ensured first. From a filled row 4 of 4 the cursor reaches the new row
        // 5; from a blank row 4 it stays there.
        dw_1.go_to(std::min(dw_1.current_row() + 1, dw_1.row_count()), "khmc");
    }

    void delete_row() {
        dw_1.discard_row(dw_1.current_row());
        end_with_blank_row();
        dw_1.go_to(dw_1.current_row(), "khmc");
    }

    // A stored balance keeps its number, operator and time of day.
    books::Document document_in(Row row) const {
        // A row whose bh matches starts from a copy of the stored document, so fields without a
        // column survive. Any other row starts as a new document of this type, with the opening
        // moment and the current operator.
        const auto old = std::ranges::find(stored_, row.text("bh"), &books::Document::bh);
        books::Document document =
            old != stored_.end()
                ? *old
                : books::Document{.types = types_, .rq = start_, .empname = gstr_login.operator_name};
        read_account_fields(row, document);
        return document;
    }

    std::vector<books::Document> entered() const {
        std::vector<books::Document> documents;
        for (int row = 1; row <= dw_1.row_count(); ++row)
            if (!is_blank(dw_1.row(row))) documents.push_back(document_in(dw_1.row(row)));
        return documents;
    }

    // Compares whole lists, so a deleted row counts as unsaved work just as a changed one does.
    // Text still pending in a cell is asked for separately, since entered() reads the rows.
    bool has_unsaved_work() const override { return dw_1.has_pending_text() || entered() != stored_; }

    bool is_sound(Row row) {
        // A blank row passes unchecked, as entered() leaves it out too.
        const auto fault = is_blank(row) ? std::nullopt : books::first_fault(SQLCA, document_in(row), {});
        if (fault) point_out_in(dw_1, row.index(), *fault);
        return !fault;
    }

    bool save() override {
        // Pending text must reach its cell first, or the checks and entered() would miss it.
        if (!dw_1.accept_text()) return false;
        if (has_unsaved_work()) {
            for (int row = 1; row <= dw_1.row_count(); ++row)
                if (!is_sound(dw_1.row(row))) return false;
            // The stored set is read again and compared with what open() saw. Only if it has
            // changed in between does may_overwrite decide whether to go on. Refusal or a failed
            // save leaves the rows as they are.
            if ((books::opening_documents(SQLCA, types_) != stored_ && !may_overwrite()) ||
                !try_save([this] { books::replace_opening(SQLCA, types_, entered()); }))
                return false;
        }
        // Reloading makes stored_ the new basis for comparison and gives the rows their stored bh
        // values. It runs even when nothing had to be saved.
        open();
        mark_saved(true);
        return true;
    }

    const QString types_;
    DataWindow& dw_1;
    // As last read by open(): the basis for spotting the operator's changes and those made
    // elsewhere.
    std::vector<books::Document> stored_;
    Moment start_;
};

// One class serves both windows; only the document type and the caption of the party column
// differ.
const WindowClass<OpeningBalancesWindow> w_report_cred_temp("w_report_cred_temp", books::opening_receivable,
                                                            "客户名称");
const WindowClass<OpeningBalancesWindow> w_report_debt_temp("w_report_debt_temp", books::opening_payable,
                                                            "供货商名称");

}  // namespace
}  // namespace ledgerbox
