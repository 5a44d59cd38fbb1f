/*
 * Exports the list of w_xls to a file in the tour's folder, then takes a picture of w_timer.
 */
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

const Stop export_windows("export", [](Tour& tour) {
    tour.measure("w_xls.dw_1", [&] { tour.open("w_xls"); });
    tour.picture("w_xls");
    tour.export_list("w_xls.dw_1", "cb_1");
    tour.open("w_timer");
    tour.picture("w_timer");
});

}  // namespace
}  // namespace ledgerbox::tour
