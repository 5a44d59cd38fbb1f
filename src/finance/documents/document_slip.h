#pragma once

#include <QString>

namespace ledgerbox {

// Shows the A4 slip of a stored document, of any kind, in the print preview. It is made to be handed
// to the other party, so it never shows a cost. Throws books::DocumentGone if there is no such document.
void print_document(const QString& bh);

}  // namespace ledgerbox
