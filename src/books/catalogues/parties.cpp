/*
 * Defines the list of parties and looks them up by name. Documents refer to a party by its name
 * alone, so after a change of name rename_party_in_documents() has to carry it over. It opens no
 * unit of work itself; a caller that needs both changes to stand or fall together has to provide
 * one.
 */
#include "books/catalogues/parties.h"

namespace ledgerbox::books {
namespace {

// Has no ORDER BY, so that a WHERE can be appended; the list's own `sort` gives the order.
const std::string select_parties =
    "SELECT id, khmc, flag, address, linkman, tel, fax, tax, bank, demo FROM party";

}  // namespace

ListDefinition party_list() {
    return {
        .title = "客户资料",
        .query = select_parties,
        .columns = {hidden_column("id", Type::Integer), text_column("khmc", "单位名称", 200),
                    text_column("flag", "类别", 76), text_column("linkman", "联系人", 76),
                    text_column("tel", "联系电话", 110), text_column("address", "联系地址", 180),
                    text_column("fax", "传真"), text_column("tax", "税号", 120),
                    text_column("bank", "开户银行", 130), text_column("demo", "备注", 110)},
        .sort = "khmc A",
        .table = "party",
    };
}

int retrieve_parties_named(Transaction& db, DataStore& parties, const QString& khmc) {
    return parties.retrieve(db, select_parties + " WHERE khmc = ?", {khmc});
}

qint64 count_parties_named(Transaction& db, const QString& khmc) {
    return db.count("SELECT count(*) FROM party WHERE khmc = ?", {khmc});
}

bool has_party_like(Transaction& db, const QString& pattern) {
    return db.query("SELECT 1 FROM party WHERE khmc LIKE ?", {pattern}).next();
}

void rename_party_in_documents(Transaction& db, const QString& old_name, const QString& new_name) {
    // An empty old name would match the documents stored with an empty party and assign them all
    // to the renamed record.
    if (!old_name.isEmpty()) db.execute("UPDATE document SET khmc = ? WHERE khmc = ?", {new_name, old_name});
}

}  // namespace ledgerbox::books
