#pragma once

#include "platform/ui/window.h"

namespace ledgerbox {

// "%text%"
QString containing(const QString& text);

// Opens a picker that writes into `caller`. `closed` runs afterwards, whether anything was taken or not.
void open_picker(Window& caller, const QString& picker, const QString& search_key, Handler closed);

// Offers the parties whose names contain `typed`. `typed` reads the field; once that holds a name from
// the directory, `found` moves on.
void pick_party(Window& caller, const std::function<QString()>& typed, const Handler& found);
// Enter in a party field: a name from the directory, or one unlike any there, needs no picker.
void enter_party(Window& caller, const std::function<QString()>& typed, const Handler& found);

// Stray blanks would open a second account for the party. A name that is on record with them keeps them.
QString party_name(const QString& typed, const QString& stored);

}  // namespace ledgerbox
