#pragma once

#include "driver/driver.h"
#include "driver/scripted_desktop.h"
#include "finance/globals.h"
#include "support/books/books_test.h"

namespace ledgerbox {

using namespace driver;

// Real windows on fresh books, with the administrator logged in. A test fails if it leaves an error
// message unread.
class WindowTest : public BooksTest {
protected:
    WindowTest();
    ~WindowTest() override;

    // The texts of the messages since the last call.
    QStringList said() { return desk.take_texts(); }
    // What the last print preview showed, read back from its PDF with the layout kept; "\f" ends a page.
    QString printed() const;

    ScriptedDesktop desk;
};

}  // namespace ledgerbox
