#pragma once

#include <QString>
#include <span>

namespace ledgerbox::books {

enum class Account { None, Receivable, Payable };

// What a kind of document does to the books. Each sign is +1, -1 or 0.
struct Kind {
    QString types;
    QString document_class;  // 销 sale, 购 purchase, 是 cash in, 否 cash out; empty for the rest
    Account side;
    int charge;      // its amount, on the party's account
    int cash;        // what was paid, on the till
    int stock;       // its quantities, on the shelves
    QString prefix;  // of its numbers

    bool has_lines() const { return stock != 0; }
};

std::span<const Kind> kinds();
// Throws Failure for an unknown one.
const Kind& kind(const QString& types);

inline constexpr auto sale = "销售";
inline constexpr auto customer_return = "销售退货";
inline constexpr auto purchase = "进货";
inline constexpr auto supplier_return = "库存退货";
inline constexpr auto opening_stock = "期初库存";
inline constexpr auto opening_cash = "期初现金";
inline constexpr auto opening_receivable = "期初应收款";
inline constexpr auto opening_payable = "期初应付款";

}  // namespace ledgerbox::books
