#include "books/entry/document_check.h"

#include <algorithm>

namespace ledgerbox::books {
namespace {

// Low enough to catch a barcode that was scanned into a figure.
constexpr Decimal largest_quantity = 9'999'999;
constexpr Decimal largest_price = 9'999'999;
// Of one document. It takes ninety thousand such to overflow the 64 bits of a sum in SQL.
constexpr Decimal largest_amount = 9'999'999'999;

constexpr auto empty = "不能为空!";

std::optional<Fault> size_fault(Field field, Decimal figure, Decimal largest, bool may_be_zero) {
    if (figure <= 0 && !may_be_zero) return Fault{field, "必须大于零!"};
    if (figure < 0) return Fault{field, "不能为负数!"};
    if (figure > largest) return Fault{field, "的数值太大!"};
    return std::nullopt;
}

// A name that only a barcode bears counts if the line has that barcode: the name alone brings no cost.
bool is_known_goods(Transaction& db, const Line& line, const Document& stored) {
    return db.count(
               "SELECT EXISTS (SELECT 1 FROM goods WHERE spmc = ?1)"
               " OR EXISTS (SELECT 1 FROM goods_barcode WHERE spmc = ?1 AND sptm = ?2)",
               {line.spmc, line.sptm}) > 0 ||
           std::ranges::find(stored.lines, line.spmc, &Line::spmc) != stored.lines.end();
}

std::optional<Fault> line_fault(Transaction& db, const Line& line, const Document& stored) {
    if (line.spmc.isEmpty()) return Fault{Field::Goods, empty};
    if (!is_known_goods(db, line, stored))
        return Fault{Field::Goods, "有误：商品目录中没有“" + line.spmc + "”!"};
    if (auto fault = size_fault(Field::Quantity, line.quantity, largest_quantity, false)) return fault;
    return size_fault(Field::Price, line.price, largest_price, true);
}

std::optional<Fault> lines_fault(Transaction& db, const Document& entered, const Document& stored) {
    // Emptying the opening stock is how it is taken back.
    if (entered.lines.empty() && (entered.types != opening_stock || stored.lines.empty()))
        return Fault{Field::Goods, "不能为空：请至少输入一行商品!"};
    const bool is_sales_side = kind(entered.types).side == Account::Receivable;
    int number = 0;
    Decimal total, total_cost;
    for (const Line& line : entered.lines) {
        ++number;
        if (const auto fault = line_fault(db, line, stored))
            return Fault{fault->field, fault->complaint, number};
        if ((total += line.amount()) > largest_amount)
            return Fault{Field::Quantity, "使合计金额太大!", number};
        if (is_sales_side && (total_cost += line.quantity * line.unit_cost) > largest_amount)
            return Fault{Field::Quantity, "使合计成本太大!", number};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Fault> first_fault(Transaction& db, const Document& entered, const Document& stored) {
    const Kind& its_kind = kind(entered.types);
    if (its_kind.side != Account::None && entered.khmc.trimmed().isEmpty()) return Fault{Field::Party, empty};
    if (const int year = entered.rq.date().year(); year < 1971 || year > 2199)
        return Fault{Field::Date, "不是有效的日期!"};
    if (auto fault = its_kind.has_lines() ? lines_fault(db, entered, stored)
                                          : size_fault(Field::Amount, entered.amount.rounded(2),
                                                       largest_amount, entered.types == opening_cash))
        return fault;
    return size_fault(Field::Paid, entered.paid, largest_amount, true);
}

}  // namespace ledgerbox::books
