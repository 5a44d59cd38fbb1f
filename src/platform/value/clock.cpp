/*
 * Gives the local date and time, from the system or from the function that set_clock() has put in
 * its place.
 */
#include "platform/value/clock.h"

#include <QDateTime>

namespace ledgerbox {
namespace {

std::function<Moment()> replacement;

}  // namespace

Moment now() {
    if (replacement) return replacement();
    const QDateTime local = QDateTime::currentDateTime();
    return Moment(local.date(), local.time());
}

QDate today() { return now().date(); }

void set_clock(std::function<Moment()> clock) { replacement = std::move(clock); }

}  // namespace ledgerbox
