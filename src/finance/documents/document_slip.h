#pragma once

#include <QString>

namespace ledgerbox {

// Hidden leaves out every price and sum of money, for an operator who may not see what goods were bought at.
enum class Prices { Shown, Hidden };
// What the present operator may see of a document of that kind.
Prices prices_for_operator(const QString& types);

// Shows the A4 slip of a stored document, of any kind, in the print preview. It is made to be handed
// to the other party, so it never shows a cost. Throws books::DocumentGone if there is no such document.
void print_document(const QString& bh, Prices prices = Prices::Shown);

}  // namespace ledgerbox
