/*
 * Applies the theme before the application object is built, and enters the event loop only if
 * open() succeeds.
 */
#include <QApplication>

#include "finance/application.h"
#include "platform/ui/theme.h"

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    ledgerbox::apply_theme();
    ledgerbox::finance application;
    return application.open() ? QApplication::exec() : EXIT_FAILURE;
}
