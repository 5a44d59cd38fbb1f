/*
 * Assembles lists of document lines from reusable blocks. Each block pairs a piece of a SELECT
 * with the columns that show it, and adding two blocks joins both halves, so query and columns
 * stay in step. The lists for one document go through lines_of_one_document(); lines_of_kind()
 * puts document fields in front and searches a period.
 */
#include "books/reports/document_lines.h"

#include "books/reports/document_list.h"

namespace ledgerbox::books {
namespace {

// Some columns of a list, and the part of a SELECT that fills them from the line `l`.
struct Fields {
    std::string select;
    std::vector<Column> columns;
};

// Neither side may have an empty select, since the comma is always put in.
Fields operator+(Fields left, const Fields& right) {
    left.select += ", " + right.select;
    left.columns.insert(left.columns.end(), right.columns.begin(), right.columns.end());
    return left;
}

Fields goods() {
    return {
        "spmc, spbh, ggxh, spys, ggdw, mdmc",
        {text_column("spmc", "商品名称", 170), text_column("spbh", "货号"), text_column("ggxh", "规格", 80),
         text_column("spys", "颜色", 50), text_column("ggdw", "单位", 45), text_column("mdmc", "仓库", 65)}};
}

// The minus sign is put straight before the text, so the figure must be a single column: "a - b"
// would become "-a - b". The type is read from the line itself.
std::string negative_for_returns(const std::string& figure) {
    return "iif(line_types IN ('销售退货', '库存退货'), -" + figure + ", " + figure + ")";
}

// The amount is written l.amount because lines_of_kind() joins document, which has an amount too.
Fields sold() {
    return {negative_for_returns("quantity") + " AS xssl, price AS spsj, " +
                negative_for_returns("l.amount") + " AS xsje",
            {quantity_column("xssl", "数量", 75).totalled(), price_column("spsj", "售价", 80),
             money_column("xsje", "金额").totalled()}};
}

enum class Returns { Positive, Negative };

// The amount column's name is a parameter because the lists use different keys for it; it serves
// as both alias and column key, which must agree.
Fields bought(const QString& amount_column, Returns returns) {
    const auto figure = [&](const std::string& name) {
        return returns == Returns::Negative ? negative_for_returns(name) : name;
    };
    return {figure("quantity") + " AS jhsl, price AS spjj, " + figure("l.amount") + " AS " +
                amount_column.toStdString(),
            {quantity_column("jhsl", "数量", 75).totalled(), price_column("spjj", "进货价", 80),
             money_column(amount_column, "金额").totalled()}};
}

ListDefinition lines_of_one_document(const Fields& figures) {
    const Fields fields = goods() + figures;
    return {.title = "单据明细",
            .query = "SELECT " + fields.select + " FROM document_line AS l WHERE bh = ?1 ORDER BY line",
            .columns = fields.columns};
}

}  // namespace

// The cost is added here and not in sold(), so the other lists that use sold() do not show it.
ListDefinition sale_lines() {
    return lines_of_one_document(
        sold() + Fields{negative_for_returns("unit_cost") + " AS xscb", {price_column("xscb", "单位成本")}});
}

ListDefinition purchase_lines() { return lines_of_one_document(bought("ysje", Returns::Positive)); }

// Each line fills both sets of figures: its quantity appears as jhsl and as xssl, with returns
// negative in both.
ListDefinition ledger_lines() { return lines_of_one_document(bought("jhje", Returns::Negative) + sold()); }

// Takes the kind, the start and end of the period, a party name and a LIKE pattern for the goods.
// An empty party name means all parties, while the goods need "%" for that. Kinds on the
// receivable side show sale figures and the others purchase figures, so customer returns come out
// negative here and supplier returns positive.
ListDefinition lines_of_kind(const Kind& kind) {
    // Both tables have a bh, so it is qualified and then given back its plain name for the column.
    const Fields document{"rq, d.bh AS bh, khmc",
                          {day_column("rq", "日期"), text_column("bh", "单据编号", 105),
                           text_column("khmc", party_flag(kind) + "名称", 150)}};
    const Fields fields =
        document + goods() + (kind.side == Account::Receivable ? sold() : bought("jhje", Returns::Positive));
    // CROSS JOIN keeps the documents outermost, so a short period reads only its own lines.
    return {.query = "SELECT " + fields.select + R"(
                FROM document AS d CROSS JOIN document_line AS l ON l.bh = d.bh
                WHERE types = ?1 AND rq >= ?2 AND rq < ?3 AND (?4 = '' OR khmc = ?4) AND spmc LIKE ?5
                ORDER BY rq, d.bh, line)",
            .columns = fields.columns};
}

}  // namespace ledgerbox::books
