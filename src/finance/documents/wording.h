#pragma once

#include <QString>

namespace ledgerbox {

// What a kind of document and its fields are called, on screen and on paper.
struct Wording {
    QString title;
    QString party;
    QString total, paid, owed;
};

Wording wording(const QString& types);

}  // namespace ledgerbox
