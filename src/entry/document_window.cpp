/*
 * Runs a document through its stages: open() loads or begins it, hold() shows it, save() checks
 * and stores it and then shows what the books returned. Two copies carry the state. stored_ is
 * what the books held when last read, and is compared with them before they are overwritten;
 * untouched_ is what the fields gave back right after showing, and is compared with the fields to
 * find unsaved work.
 */
#include "entry/document_window.h"

#include "books/entry/opening.h"
#include "finance/documents/wording.h"
#include "finance/globals.h"
#include "platform/value/clock.h"

namespace ledgerbox {

DocumentWindow::DocumentWindow(const QString& class_name, const QString& title, Purpose purpose,
                               const QString& types)
    : EntryWindow(class_name, purpose == Purpose::Modify ? "修改" + title : title),
      purpose_(purpose),
      types_(types) {}

// A subclass has to call this before the first save, because save() uses after_saving_ unchecked.
// Where there is no button for a new document, the focus goes to the close button.
void DocumentWindow::add_last_buttons() {
    if (purpose_ == Purpose::Enter) {
        after_saving_ = &add_button("cb_3", "新单(&N)", "document", [this] { begin_next(); });
        change_button_ = &add_button("cb_4", "修改(&M)", "edit", [this] { reopen_for_changes(); });
    }
    QPushButton& close_button = add_close_button("cb_2");
    if (!after_saving_) after_saving_ = &close_button;
}

void DocumentWindow::open() {
    const std::optional<books::Document> found = from_the_books(parameter());
    // Done before the message about a missing document, so that close() compares the fields with a
    // fresh untouched_.
    hold(found ? *found : blank_document());
    if (purpose_ == Purpose::Modify && !found) {
        message_box("提示", books::DocumentGone(parameter()).text(), Icon::Exclamation);
        close();
        return;
    }
    lock(false);
    focus_first_field();
}

std::optional<books::Document> DocumentWindow::from_the_books(const QString& bh) const {
    if (purpose_ != Purpose::Opening) return books::load(SQLCA, bh);
    // Should the books hold several, they are shown, and then saved, as one.
    std::optional<books::Document> whole;
    // Only the lines are joined: parts with 3 and 2 lines give one document of 5, with number,
    // date and the rest from the first.
    for (const books::Document& part : books::opening_documents(SQLCA, types_)) {
        if (whole)
            whole->lines.insert(whole->lines.end(), part.lines.begin(), part.lines.end());
        else
            whole = part;
    }
    return whole;
}

books::Document DocumentWindow::blank_document() const {
    return {.types = types_,
            .rq = purpose_ == Purpose::Opening ? books::opening_moment(SQLCA) : now(),
            .empname = gstr_login.operator_name};
}

// stored_ has to be set first, since shown_number() and entered() read it. untouched_ is read back
// from the fields, not copied, so a value that a field shows in its own way does not count as a
// change.
void DocumentWindow::hold(const books::Document& document) {
    stored_ = document;
    show_document(stored_);
    untouched_ = entered();
}

books::Document DocumentWindow::entered() const {
    books::Document document = stored_;
    read_fields(document);
    return document;
}

bool DocumentWindow::has_unsaved_work() const { return has_pending_text() || entered() != untouched_; }

bool DocumentWindow::save() {
    if (!accept_input() || !may_replace_stored()) return false;
    // An existing document without changes is not written again, but is still marked as saved.
    if (stored_.bh.isEmpty() || has_unsaved_work()) {
        const books::Document document = entered();
        if (const auto fault = books::first_fault(SQLCA, document, stored_)) {
            point_out(*fault);
            return false;
        }
        std::optional<books::Document> saved;
        // The document is read back inside the same attempt, so hold() gets what the books now
        // contain, including a new number. Opening stock saved without lines may come back as
        // nothing, and a blank document takes its place.
        if (!confirms_oddities(document) || !try_save([&] { saved = from_the_books(store(document)); }))
            return false;
        hold(saved ? *saved : blank_document());
    }
    mark_saved(true);
    // Otherwise the next customer's goods could be typed over the last one's.
    lock(purpose_ == Purpose::Enter);
    after_saving_->setFocus();
    return true;
}

// Other windows may have deleted the document meanwhile, changed it, or renamed its party or goods.
bool DocumentWindow::may_replace_stored() {
    if (stored_.bh.isEmpty()) return true;
    const std::optional<books::Document> current = from_the_books(stored_.bh);
    if (!current && purpose_ != Purpose::Opening) {
        message_box("提示", books::DocumentGone(stored_.bh).text(), Icon::Exclamation);
        return false;
    }
    // For an opening document that is gone, `current` is empty and so differs from stored_;
    // changes made here are then put to the operator, not refused.
    return current == stored_ || !has_unsaved_work() || may_overwrite();
}

// What is allowed, but more often a slip of the hand. What was saved so before is not asked again.
bool DocumentWindow::confirms_oddities(const books::Document& document) const {
    const auto free_lines = [](const books::Document& each) {
        return std::ranges::count(each.lines, Decimal(), &books::Line::price);
    };
    if (free_lines(document) > free_lines(stored_) &&
        !ask("提示", "有商品的单价为零，是否仍要保存？", Icon::Question, Answer::No))
        return false;
    // With amount 100 and paid 120 the excess is 20 and the question is asked, unless the stored
    // document already had an excess of 20. Paying less than the amount asks nothing.
    const Decimal excess = document.paid - document.amount;
    return excess <= 0 || excess == stored_.paid - stored_.amount ||
           ask("提示", QString("“%1”比本单金额多 %2 元，多出的部分将记入往来账。是否仍要保存？")
                           .arg(wording(document.types).paid, excess.to_fixed(2)));
}

QString DocumentWindow::store(books::Document document) const {
    if (purpose_ == Purpose::Opening) {
        // A kind with lines but none entered hands over an empty list, so no opening document
        // replaces the old one.
        const bool is_void = books::kind(types_).has_lines() && document.lines.empty();
        books::replace_opening(SQLCA, types_,
                               is_void ? std::vector<books::Document>() : std::vector{document});
        return document.bh;
    }
    // The window may have stood open for hours, or since yesterday.
    if (document.bh.isEmpty())
        document.rq = document.rq == stored_.rq ? now() : Moment(document.rq.date(), now().time());
    return books::save(SQLCA, document);
}

void DocumentWindow::lock(bool locked) {
    lock_fields(locked);
    if (change_button_) change_button_->setEnabled(locked);
}

void DocumentWindow::begin_next() {
    if (!settle_unsaved_work()) return;
    mark_saved(false);
    open();
}

void DocumentWindow::reopen_for_changes() {
    if (!require_right(Right::document_modify_right, "提示") || !may_replace_stored()) return;
    // Reads the books again so that changes start from their present state; stored_ serves if the
    // document vanished since the check.
    hold(from_the_books(stored_.bh).value_or(stored_));
    mark_saved(false);
    lock(false);
    focus_first_field();
}

}  // namespace ledgerbox
