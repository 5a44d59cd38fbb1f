#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

const Stop balances("balances", [](Tour& tour) {
    for (const QString window : {"w_report_cred_group", "w_report_debt_group"}) {
        tour.measure(window + ".dw_1", [&] { tour.open(window); });
        tour.picture(window);
        tour.desktop.answers = {Answer::Yes};
        tour.query(window + ".dw_1", "cb_3", "offset");
        tour.query(window + ".dw_1", "cb_3", "period");
    }
});

}  // namespace
}  // namespace ledgerbox::tour
