#pragma once

#include "books/entry/document_check.h"
#include "entry/entry_window.h"

namespace ledgerbox {

enum class Purpose {
    Enter,    // one new document after another
    Modify,   // the document whose number is the parameter
    Opening,  // the one document of an opening kind
};

// The life of one document on the screen: begun or loaded, checked, saved. A subclass has the fields.
class DocumentWindow : public EntryWindow {
protected:
    // `types` is the kind of a new document.
    DocumentWindow(const QString& class_name, const QString& title, Purpose purpose, const QString& types);

    virtual void show_document(const books::Document& document) = 0;
    // Overwrites what has a field. The rest is kept as it was stored.
    virtual void read_fields(books::Document& document) const = 0;
    virtual bool has_pending_text() const = 0;
    // Ends the edits in progress. False, after a message, if a text does not fit its field.
    virtual bool accept_input() = 0;
    // Tells the operator, and puts the cursor into the field.
    virtual void point_out(const books::Fault& fault) = 0;
    virtual void lock_fields(bool locked) = 0;
    virtual void focus_first_field() = 0;

    // Ends the row of commands.
    void add_last_buttons();
    // As the books hold it; before its first save, as it was begun.
    const books::Document& stored() const { return stored_; }
    QString shown_number() const { return stored_.bh.isEmpty() ? "保存时自动编号" : stored_.bh; }

    bool has_unsaved_work() const override;
    bool save() override;
    void open() override;

private:
    std::optional<books::Document> from_the_books(const QString& bh) const;
    books::Document blank_document() const;
    books::Document entered() const;
    void hold(const books::Document& document);
    bool may_replace_stored();
    bool confirms_oddities(const books::Document& document) const;
    QString store(books::Document document) const;
    void lock(bool locked);
    void begin_next();
    void reopen_for_changes();

    const Purpose purpose_;
    const QString types_;
    books::Document stored_;
    books::Document untouched_;  // what the fields said before the operator changed any
    QPushButton* change_button_ = nullptr;
    QPushButton* after_saving_ = nullptr;
};

}  // namespace ledgerbox
