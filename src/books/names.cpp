/*
 * Fills drop-down lists with names, mostly by passing a one-column query through distinct_names(),
 * which cleans and sorts the result.
 */
#include "books/names.h"

#include "platform/value/text.h"

namespace ledgerbox::books {

QStringList distinct_names(Transaction& db, std::string_view sql, const Arguments& arguments) {
    QStringList names = db.texts(sql, arguments);
    names.removeDuplicates();
    // A null QString equals an empty one, so this drops both.
    names.removeAll(QString());
    sort_by_pinyin(names);
    return names;
}

// Bypasses distinct_names() because sorting by pinyin would lose the order by number.
QStringList dw_emp(Transaction& db) {
    return db.texts("SELECT empname FROM operator WHERE empname <> '' ORDER BY empid, id");
}

QStringList dw_clientml(Transaction& db) { return distinct_names(db, "SELECT khmc FROM party"); }

QStringList dw_clientml_flag(Transaction& db, const QString& flag) {
    return distinct_names(db, "SELECT khmc FROM party WHERE flag = ?", {flag});
}

QStringList dw_ware_stock_spmc(Transaction& db) { return distinct_names(db, "SELECT spmc FROM goods"); }

// The main warehouse is put in front and excluded from the query, so it appears once, even when
// there is no stock at all.
QStringList dw_stock_mdmc(Transaction& db) {
    return QStringList{main_warehouse} +
           distinct_names(db, "SELECT DISTINCT mdmc FROM stock WHERE mdmc <> ?", {main_warehouse});
}

}  // namespace ledgerbox::books
