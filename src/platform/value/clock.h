#pragma once

#include <functional>

#include "platform/value/moment.h"

// The one place that asks what time it is.
namespace ledgerbox {

Moment now();
QDate today();

// An empty function gives the system's clock back.
void set_clock(std::function<Moment()> clock);

}  // namespace ledgerbox
