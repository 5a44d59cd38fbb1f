/*
 * Puts the login, the rights and the search globals into a known state before each test, and reads
 * printed pages back through pdftotext.
 */
#include "support/windows/window_test.h"

#include <QProcess>

#include "books/operators.h"

namespace ledgerbox {

WindowTest::WindowTest() {
    gstr_login = {books::administrator_id, books::administrator_name};
    gstr_user = books::Rights::of_administrator();
    gstr_find = {};
    desk.pdf_file = file("printed.pdf");
}

WindowTest::~WindowTest() {
    // Windows go first, while the books are still open, and messages raised by discarding them are
    // checked too.
    discard_all_windows();
    for (const Message& message : desk.messages)
        EXPECT_NE(message.icon, Icon::Stop) << (message.text + ' ' + message.detail).toStdString();
}

QString WindowTest::printed() const {
    QProcess reader;
    reader.start("pdftotext", {"-layout", desk.pdf_file, "-"});
    reader.waitForFinished();
    // The font's tables give some characters as the radicals that look the same.
    return QString::fromUtf8(reader.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

}  // namespace ledgerbox
