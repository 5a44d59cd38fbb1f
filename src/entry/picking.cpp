#include "entry/picking.h"

#include "books/catalogues/parties.h"
#include "finance/globals.h"

namespace ledgerbox {
namespace {

bool is_in_directory(const QString& khmc) { return books::count_parties_named(SQLCA, khmc) > 0; }

// Read as the document will store it, so that a stray blank makes no other name of it.
bool is_known_party(const QString& typed) { return is_in_directory(party_name(typed, {})); }

}  // namespace

QString containing(const QString& text) { return u'%' + text.trimmed() + u'%'; }

void open_picker(Window& caller, const QString& picker, const QString& search_key, Handler closed) {
    gstr_find.search_key = search_key;
    if (Window* opened = reopen_window(picker, caller.class_name()))
        opened->when_closed(caller, std::move(closed));
    else
        closed();
}

void pick_party(Window& caller, const std::function<QString()>& typed, const Handler& found) {
    // Whoever has a whole name already, or one that matches nothing, wants to see the others.
    const bool narrows = !is_known_party(typed()) && books::has_party_like(SQLCA, containing(typed()));
    open_picker(caller, "w_gysml_find", containing(narrows ? typed() : QString()), [typed, found] {
        if (is_known_party(typed())) found();
    });
}

void enter_party(Window& caller, const std::function<QString()>& typed, const Handler& found) {
    if (is_known_party(typed()) || !books::has_party_like(SQLCA, containing(typed())))
        found();
    else
        pick_party(caller, typed, found);
}

QString party_name(const QString& typed, const QString& stored) {
    return typed == typed.trimmed() || typed == stored || is_in_directory(typed) ? typed : typed.trimmed();
}

}  // namespace ledgerbox
