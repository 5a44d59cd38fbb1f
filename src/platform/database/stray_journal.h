#pragma once

#include <QString>

namespace ledgerbox {

// A crash leaves "<path>-journal", with which SQLite undoes the unfinished work at the next opening. If a
// backup has been copied over the database meanwhile, that would write the old file's pages into it.
// Call this before connecting: it renames such a journal, and never one that the file needs.
void set_aside_stray_journal(const QString& path);

}  // namespace ledgerbox
