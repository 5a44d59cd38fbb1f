#pragma once

#include "books/kinds.h"
#include "books/names.h"
#include "platform/database/transaction.h"

namespace ledgerbox::books {

// Quantities and prices are never negative: the document's kind gives the sign.
struct Line {
    QString spmc;
    QString spbh, sptm, ggdw, spys, ggxh;
    QString mdmc = main_warehouse;
    Decimal quantity;
    Decimal price;
    Decimal unit_cost;  // counts on the sales side only; elsewhere the price is the cost

    Decimal amount() const { return (quantity * price).rounded(2); }
    bool operator==(const Line&) const = default;
};

struct Document {
    QString bh;  // empty until it is first saved
    QString types;
    Moment rq;
    QString khmc;
    QString empname;
    Decimal amount;  // of a goods document, saving takes the sum of its lines instead
    Decimal paid;    // where the kind leaves no choice, saving takes the amount or 0 instead
    QString demo;
    std::vector<Line> lines;

    bool operator==(const Document&) const = default;
};

// The document was deleted since it was read.
class DocumentGone : public Failure {
public:
    explicit DocumentGone(const QString& bh) : Failure("单据 " + bh + " 已被删除。") {}
};

// The one way in which a document enters the books, as one unit of work. Without a number it is
// added under a new one; with a number it replaces what is stored. Gives the number.
QString save(Transaction& db, const Document& document);

std::optional<Document> load(Transaction& db, const QString& bh);

// Throws DocumentGone if it is not there.
void remove(Transaction& db, const QString& bh);

// "--" for a goods attribute that is empty or "/".
QString attribute_or_dashes(const QString& attribute);

}  // namespace ledgerbox::books
