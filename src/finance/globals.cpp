/*
 * Defines the state shared for the whole run, and two helpers that tell the operator by a message
 * when a right or a goods number is lacking.
 */
#include "finance/globals.h"

#include "books/goods_number.h"
#include "platform/ui/messages.h"

namespace ledgerbox {

str_user gstr_user;
str_login gstr_login;
str_find gstr_find;

bool require_right(Right right, const QString& title, const QString& refusal) {
    if (gstr_user.has(right)) return true;
    message_box(title, refusal.isEmpty() ? books::info(right).refusal : refusal, Icon::Exclamation);
    return false;
}

QString f_income_bh() {
    const auto number = books::issue_goods_number(SQLCA);
    if (!number) message_box("提示", "商品编号超出定义范围!", Icon::Stop);
    return number.value_or("full");
}

}  // namespace ledgerbox
