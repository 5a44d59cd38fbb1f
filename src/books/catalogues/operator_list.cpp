/*
 * Defines the list of operators and stores it together with what depends on it. Rights are tied to
 * the operator's name and not to its key, so save_operators() checks the names before writing and
 * clears up the rights afterwards, in the same unit of work.
 */
#include "books/catalogues/operator_list.h"

#include "books/catalogues/upkeep.h"
#include "books/operators.h"

namespace ledgerbox::books {

ListDefinition operator_list() {
    return {
        .title = "操作员",
        .query = "SELECT id, empid, empname FROM operator ORDER BY empid, id",
        .columns = {hidden_column("id", Type::Integer), text_column("empid", "操作员编号", 140).editable(),
                    text_column("empname", "操作员姓名", 260).editable(), hidden_column("emppass")},
        .table = "operator",
    };
}

Value administrator_key(Transaction& db) {
    return db.value(Type::Integer, "SELECT id FROM operator WHERE empid = ? AND empname = ?",
                    {administrator_id, administrator_name});
}

void save_operators(Transaction& db, DataStore& operators) {
    if (const Row repeated = operators.row(first_repeated_row(operators, "empname")))
        throw Failure("操作员姓名不能重复：" + repeated.text("empname"));
    UnitOfWork unit(db);
    operators.save(db);
    // Has to follow the save, because it compares with the stored names. Rights still under the
    // old name of a renamed operator go too.
    db.execute(
        "DELETE FROM operator_rights"
        " WHERE NOT EXISTS (SELECT 1 FROM operator WHERE empname = operator_rights.empname)");
    unit.commit();
}

}  // namespace ledgerbox::books
