/*
 * Opens and pictures five windows one at a time, and also w_main_choose when it has come up with
 * one of them.
 */
#include "tour/tour.h"

namespace ledgerbox::tour {
namespace {

const Stop start_up("start-up", [](Tour& tour) {
    for (const char* window : {"w_login", "w_main", "w_password", "w_about", "w_help"}) {
        tour.open(window);
        tour.picture(window);
        if (driver::is_open("w_main_choose")) tour.picture("w_main_choose");
        driver::discard_all_windows();
    }
});

}  // namespace
}  // namespace ledgerbox::tour
