#pragma once

#include "platform/list/data_store.h"

// Changing and deleting the document in a row of any list with the columns `bh` and `types`.
// Both do nothing, silently, where there is no row or its kind is an opening one.
namespace ledgerbox {

// Where the lists differ. The right of the document's own kind is always needed.
struct CommandTerms {
    bool needs_modify_right = true;  // tested first
    QString refusal_title;
    QString refusal;  // of the kind's right; empty for the usual words
    QString question_title;
};

// Opens the entry window of the document's kind on it.
void modify_document(Row document, const CommandTerms& terms = {});

// Asks first. True once the document is gone, also when something else deleted it first, and only
// then should the caller touch its list: a failure has been reported and has left the books as they were.
[[nodiscard]] bool delete_document(Row document, const CommandTerms& terms = {});

}  // namespace ledgerbox
