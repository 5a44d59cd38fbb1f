/*
 * Stores documents, reads them back and deletes them. save() works on a copy whose amounts, costs
 * and missing attributes are settled by the kind before anything is written; heading and lines
 * then go in within one unit of work. Saving under an existing number is a removal followed by an
 * insertion. Lines repeat the type and date of their heading, so the two have to be written
 * together.
 */
#include "books/document.h"

namespace ledgerbox::books {
namespace {

// The document as it will be stored.
Document settled(Document document, const Kind& kind) {
    // The sum starts from 0 here; without lines the entered amount stands.
    if (kind.has_lines()) document.amount = 0;
    if (!kind.has_lines() && !document.lines.empty()) throw Failure(kind.types + "单据不能带有商品。");
    for (Line& line : document.lines) {
        // Has to come before the rounding, so that the copied cost is checked and rounded like the
        // price.
        if (kind.side != Account::Receivable) line.unit_cost = line.price;
        for (Decimal* figure : {&line.quantity, &line.price, &line.unit_cost}) {
            // Checked before rounding, so that a tiny negative figure is refused and does not pass
            // as 0.
            if (*figure < 0) throw Failure("数量和价格不能为负数。");
            *figure = figure->rounded(Decimal::stored_places);
        }
        for (QString* attribute : {&line.spbh, &line.ggdw, &line.spys, &line.ggxh})
            *attribute = attribute_or_dashes(*attribute);
        if (line.mdmc.isEmpty()) line.mdmc = main_warehouse;
        // Adds amounts already rounded per line, from figures already rounded, so the heading
        // equals the sum of the stored lines.
        document.amount += line.amount();
    }
    document.amount = document.amount.rounded(2);
    // With an amount of 100 and 30 entered as paid, a kind without cash stores 0, one without
    // charge stores 100, and one with both stores 30.
    document.paid = kind.cash == 0 ? 0 : kind.charge == 0 ? document.amount : document.paid.rounded(2);
    if (document.amount < 0 || document.paid < 0) throw Failure("金额不能为负数。");
    return document;
}

QString issue_number(Transaction& db, const Kind& kind) {
    while (true) {
        // Counts up first and reads afterwards, inside the unit of work of save(), so a failed
        // save gives the number back.
        db.execute("UPDATE document_counter SET serial = serial + 1");
        const qint64 serial = db.count("SELECT serial FROM document_counter");
        if (serial == 0) throw DatabaseError("单据编号计数器已损坏。");
        // Serial 42 becomes the prefix and 00000042. A serial of more than eight digits is not
        // cut, and the number just grows longer.
        const QString bh = kind.prefix + QString::number(serial).rightJustified(8, u'0');
        // Another program may have put a document there.
        if (db.count("SELECT count(*) FROM document WHERE bh = ?", {bh}) == 0) return bh;
    }
}

void insert_lines(Transaction& db, const Document& document) {
    int number = 0;
    // Numbers start at 1 and keep the entered order, by which load() reads the lines back.
    for (const Line& line : document.lines)
        db.execute(
            "INSERT INTO document_line (bh, line, line_types, line_rq, spmc, spbh, sptm, ggdw, spys, ggxh, "
            "mdmc,"
            " quantity, price, amount, unit_cost, cost) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?)",
            {document.bh, ++number, document.types, document.rq, line.spmc, line.spbh, line.sptm, line.ggdw,
             line.spys, line.ggxh, line.mdmc, line.quantity, line.price, line.amount(), line.unit_cost,
             (line.quantity * line.unit_cost).rounded(2)});
}

}  // namespace

QString save(Transaction& db, const Document& entered) {
    const Kind& its_kind = kind(entered.types);
    // Comes before the unit of work: a document that is refused here has used up no number and
    // removed nothing.
    Document document = settled(entered, its_kind);
    UnitOfWork unit(db);
    if (document.bh.isEmpty())
        document.bh = issue_number(db, its_kind);
    else
        remove(db, document.bh);
    db.execute(
        "INSERT INTO document (bh, types, rq, khmc, empname, amount, paid, demo) VALUES (?, ?, ?, ?, ?, ?, "
        "?, ?)",
        {document.bh, document.types, document.rq, document.khmc, document.empname, document.amount,
         document.paid, document.demo});
    insert_lines(db, document);
    unit.commit();
    return document.bh;
}

std::optional<Document> load(Transaction& db, const QString& bh) {
    // The open cursor holds the read lock, so the lines belong to this very heading.
    Cursor head =
        db.query("SELECT types, rq, khmc, empname, amount, paid, demo FROM document WHERE bh = ?", {bh});
    if (!head.next()) return std::nullopt;
    // The values follow the order of the members of Document, as those of the lines below follow
    // Line. A new member has to be placed alike in the struct, the query and here.
    Document document{bh,           head.text(0),   head.moment(1), head.text(2),
                      head.text(3), head.number(4), head.number(5), head.text(6)};
    for (Cursor row = db.query("SELECT spmc, spbh, sptm, ggdw, spys, ggxh, mdmc, quantity, price, unit_cost"
                               " FROM document_line WHERE bh = ? ORDER BY line",
                               {bh});
         row.next();)
        document.lines.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                                  row.text(5), row.text(6), row.number(7), row.number(8), row.number(9)});
    return document;
}

void remove(Transaction& db, const QString& bh) {
    // The count of deleted rows tells whether the document was there, without a query beforehand.
    if (db.execute("DELETE FROM document WHERE bh = ?", {bh}) == 0) throw DocumentGone(bh);
}

QString attribute_or_dashes(const QString& attribute) {
    return attribute.isEmpty() || attribute == u"/" ? "--" : attribute;
}

}  // namespace ledgerbox::books
