#pragma once

#include <QMenuBar>

namespace ledgerbox {

// `m_main`. No item is ever disabled: a right is tested when its command is chosen.
QMenuBar* make_main_menu();

// Does what choosing the item of that name does, the test of its right included.
void run_command(const QString& item);

}  // namespace ledgerbox
