#pragma once

#include "books/rights.h"
#include "platform/value/value.h"

// What lives for the whole run, beside SQLCA.
namespace ledgerbox {

using books::Right;
using str_user = books::Rights;

struct str_login {
    QString operator_id;
    QString operator_name;
};

// Filled just before another window is opened, which copies what it needs as it opens. A field serves
// several uses: for a party record goods_code is the kind, search_key the address, remark the telephone,
// unit the tax number, model the remark, category the fax and colour the bank; for stock criteria
// remark is the warehouse; for a picker search_key is the pattern, and party_name the document's party.
struct str_find {
    QString goods_code;
    QString search_key;
    QString remark;
    QString unit;
    QString model;
    QString category;
    std::optional<Decimal> purchase_price;
    std::optional<Decimal> min_stock;
    QString colour;
    QString party_name;
    QString contact;
    std::optional<Decimal> sale_price1;
    std::optional<Decimal> sale_price2;
    std::optional<Decimal> sale_price3;
    int list_row = 0;
    Moment date_from;
    Moment date_to;
};

// The first two are written by the login alone, so changed rights act at the next start.
extern str_user gstr_user;
extern str_login gstr_login;
extern str_find gstr_find;

inline bool hides_cost() { return gstr_user.has(Right::hide_cost); }

// True if the operator has the right. Otherwise shows the refusal, by default the right's usual one.
[[nodiscard]] bool require_right(Right right, const QString& title, const QString& refusal = {});

// The next ten-digit goods number, or "full", after a message, when there is none left.
QString f_income_bh();

}  // namespace ledgerbox
