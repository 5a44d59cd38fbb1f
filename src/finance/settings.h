#pragma once

#include "books/books_file.h"

namespace ledgerbox {

// The INI file in the user's configuration folder. What it lacks has a default.
struct Settings {
    books::Credentials credentials;
    QString books_file;
    QString backup_file;
    QString help_file;    // empty: the guide inside the program
    QString sound_file;   // empty: the sound inside the program
    QString web_address;  // empty: none
    // No books file is named yet. Whoever installs may still have filled in a password.
    bool is_first_start = false;

    static QString path();
    static Settings load();
    void store() const;
};

}  // namespace ledgerbox
