#pragma once

#include "platform/list/data_store.h"

// These lists open on all dates, whatever the pickers show. So each says above its rows, and on
// paper, what it has counted.
namespace ledgerbox {

inline constexpr auto operator_text = "t_operator";

inline void show_operator(DataStore& list, const QString& operator_name) {
    list.set_text(operator_text, operator_name.isEmpty() ? QString() : "操作员：" + operator_name);
}

}  // namespace ledgerbox
