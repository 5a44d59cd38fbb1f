#pragma once

#include "platform/database/transaction.h"

namespace ledgerbox {

// Builds a database beside `path`, readable by its owner alone, and moves it there only when `fill`
// has succeeded and the bytes are on disk. On any failure what stood at `path` is untouched.
void write_database(const QString& path, const std::function<void(Transaction&)>& fill);

// Reads every page, and throws DatabaseError at the first damage.
void check_pages(Transaction& db);

// Replaces `path` with a consistent, checked copy of `source`.
void back_up(Transaction& source, const QString& path);

}  // namespace ledgerbox
