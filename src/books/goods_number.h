#pragma once

#include "platform/database/transaction.h"

namespace ledgerbox::books {

// Counts the stored ten-digit number up by one and gives it; nothing once ten nines are reached.
// The write joins the caller's unit of work.
std::optional<QString> issue_goods_number(Transaction& db);

}  // namespace ledgerbox::books
