/*
 * Numbers the rows of goods and barcodes, and finds repeated values in a list.
 */
#include "books/catalogues/upkeep.h"

namespace ledgerbox::books {

void renumber(DataStore& list) {
    for (int row = 1; row <= list.row_count(); ++row)
        if (list.item(row, "idbh") != row) list.set_item(row, "idbh", row);
}

void renumber_and_fill_gaps(Transaction& db, const std::string& table) {
    const std::string update = "UPDATE " + table + " SET ";
    // Ids 4, 9 and 12 get the places 1, 2 and 3. IS NOT also catches rows without a number, and
    // rows already in place are not written.
    db.execute(update +
               "idbh = place FROM (SELECT id AS record, row_number() OVER (ORDER BY id) AS place FROM " +
               table + ") WHERE id = record AND idbh IS NOT place");
    db.execute(update + "spjj = 0 WHERE spjj IS NULL");
    for (const std::string column : {"splb", "spbh", "spys", "ggxh", "spdw"})
        db.execute(update + column + " = ? WHERE " + column + " IS NULL", {no_attribute});
}

int first_repeated_row(const DataStore& list, const QString& column) {
    QHash<QString, int> first_rows;
    int found = 0;
    for (int row = 1; row <= list.row_count(); ++row) {
        const Value value = list.item(row, column);
        if (value.is_null()) continue;
        // A value not met before enters the map as 0, which is no row number. In a, b, b, a the
        // third row gives 2 and the fourth lowers it to 1.
        int& first = first_rows[value.text()];
        if (first == 0)
            first = row;
        else if (found == 0 || first < found)
            found = first;
    }
    return found;
}

}  // namespace ledgerbox::books
