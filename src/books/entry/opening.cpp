/*
 * Reads and replaces the stored documents of one opening kind. Both start from the numbers held
 * for that kind; a replacement removes what is no longer wanted, then saves the rest, and commits
 * only at the end.
 */
#include "books/entry/opening.h"

#include <QSet>

#include "platform/value/clock.h"

namespace ledgerbox::books {
namespace {

QStringList numbers_of(Transaction& db, const QString& types) {
    // The "+" keeps SQLite from reading the whole table for the sake of its order.
    return db.texts("SELECT bh FROM document WHERE types = ? ORDER BY +bh", {types});
}

}  // namespace

std::vector<Document> opening_documents(Transaction& db, const QString& types) {
    std::vector<Document> documents;
    for (const QString& bh : numbers_of(db, types))
        if (auto document = load(db, bh)) documents.push_back(*std::move(document));
    return documents;
}

void replace_opening(Transaction& db, const QString& types, const std::vector<Document>& documents) {
    UnitOfWork unit(db);
    QSet<QString> wanted, kept;
    for (const Document& document : documents) wanted.insert(document.bh);
    for (const QString& bh : numbers_of(db, types)) {
        if (wanted.contains(bh))
            kept.insert(bh);
        else
            remove(db, bh);
    }
    for (Document document : documents) {
        // A number not stored under this kind is cleared, so save() is not handed one that may
        // belong to another kind.
        if (!kept.contains(document.bh)) document.bh.clear();
        save(db, document);
    }
    unit.commit();
}

Moment opening_moment(Transaction& db) {
    // Without documents min() gives null, hence today. A first document of 5 March, entered on by
    // 10 March, gives 5 March; one dated 12 March gives the 10th.
    const Value first = db.value(Type::Moment, "SELECT min(rq) FROM document");
    return Moment(first.is_null() ? today() : std::min(first.moment().date(), today()));
}

}  // namespace ledgerbox::books
