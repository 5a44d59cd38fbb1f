/*
 * Numbers the rights of an operator and keeps a set of them as one bit each. The value of an
 * enumerator is both its bit in Rights and its row in all_rights(), so a change to the order here
 * has to be made in the table too.
 */
#pragma once

#include <QString>
#include <bitset>
#include <span>

namespace ledgerbox::books {

// In the order of the columns of operator_rights.
enum class Right {
    purchase_right,
    sales_right,
    cash_income_right,
    cash_outlay_right,
    supplier_return_right,
    customer_return_right,
    receivables_query_right,
    payables_query_right,
    stock_query_right,
    purchase_detail_query_right,
    sales_detail_query_right,
    sales_ranking_query_right,
    business_summary_query_right,
    opening_balance_right,
    goods_catalogue_right,
    barcode_right,
    system_maintenance_right,
    operator_setup_right,
    hide_cost,  // a restriction: it hides cost and profit
    return_detail_query_right,
    sales_daily_query_right,
    business_daily_query_right,
    party_directory_right,
    document_modify_right,
};
// Has to match the enum by hand: document_modify_right has the value 23, which makes 24. It sizes
// the bitset and the table.
inline constexpr size_t right_count = 24;

struct RightInfo {
    Right right;
    QString column;
    QString caption;
    QString refusal;  // what an operator without it is usually told
};
std::span<const RightInfo> all_rights();
inline const RightInfo& info(Right right) { return all_rights()[size_t(right)]; }

class Rights {
public:
    static Rights of_administrator();

    bool has(Right right) const { return flags_[size_t(right)]; }
    void set(Right right, bool granted) { flags_[size_t(right)] = granted; }

private:
    // Starts with all bits clear, so a new Rights grants nothing, and hide_cost is off too.
    std::bitset<right_count> flags_;
};

}  // namespace ledgerbox::books
