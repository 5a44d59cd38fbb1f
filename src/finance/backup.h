#pragma once

#include "finance/settings.h"

namespace ledgerbox {

// The backup question. Yes replaces the backup with a checked copy and says where it is, or why not.
void offer_backup();

// After a failed connection: keeps a plain copy of the live file. It may be damaged, so it never
// takes the place of a backup; it goes beside it under a dated name. A copy that fails is not reported.
void rescue_books(const Settings& settings);

}  // namespace ledgerbox
