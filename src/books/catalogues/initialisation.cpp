#include "books/catalogues/initialisation.h"

#include <ranges>

#include "books/operators.h"

namespace ledgerbox::books {
namespace {

// Any other table holds documents or something derived from them.
QStringList lasting_tables() {
    return {"books_info",      "document_kind", "document_counter", "code_counter", "operator",
            "operator_rights", "goods",         "goods_barcode",    "party"};
}

// A deletion would run the triggers for each of a million lines. Dropping the tables and making them
// again, with their indexes and triggers, runs none.
void recreate_tables_but(Transaction& db, const QStringList& kept) {
    const QStringList tables = db.texts(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*'"
        " AND name NOT IN (SELECT value FROM json_each(?)) ORDER BY rowid",
        {text_array(kept)});
    const QStringList definitions = db.texts(
        "SELECT sql FROM sqlite_schema WHERE tbl_name IN (SELECT value FROM json_each(?))"
        " AND sql IS NOT NULL ORDER BY type <> 'table', rowid",
        {text_array(tables)});
    // Lines go before their documents, or the foreign key would have them deleted one by one.
    for (QString table : tables | std::views::reverse)
        db.execute_script(qUtf8Printable("DROP TABLE \"" + table.replace(u'"', "\"\"") + u'"'));
    for (const QString& definition : definitions) db.execute_script(qUtf8Printable(definition));
}

}  // namespace

void clear_documents(Transaction& db) {
    UnitOfWork unit(db);
    recreate_tables_but(db, lasting_tables());
    ensure_administrator(db);
    unit.commit();
}

void clear_basic_data(Transaction& db) {
    UnitOfWork unit(db);
    db.execute_script(
        "DELETE FROM goods; DELETE FROM goods_barcode; DELETE FROM party; DELETE FROM operator_rights;"
        "UPDATE code_counter SET spbh = '0000000000'");
    db.execute("DELETE FROM operator WHERE empname IS NOT ?", {administrator_name});
    ensure_administrator(db);
    unit.commit();
}

}  // namespace ledgerbox::books
