#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

// Presses the window's export button, which writes "<window>.<list>.xls".
void export_list(Tour& tour, const QString& list, const QString& button) {
    tour.desktop.file_to_save = tour.file(list + ".xls");
    tour.time(list + ".xls", [&] { driver::click(list.section(u'.', 0, 0) + u'.' + button); });
    tour.desktop.file_to_save.clear();
}

const Stop exports("exports", [](Tour& tour) {
    tour.measure("w_xls.dw_1", [&] { tour.open("w_xls"); });
    tour.picture("w_xls");
    export_list(tour, "w_xls.dw_1", "cb_1");
    tour.open("w_timer");
    tour.picture("w_timer");
});

}  // namespace
}  // namespace ledgerbox::tour
