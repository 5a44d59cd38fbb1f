#pragma once

#include <QTemporaryDir>

#include "books/document.h"
#include "support/printers.h"

namespace ledgerbox {

// SQLCA on fresh books in a temporary folder, with the clock at noon on 15 March 2024.
class BooksTest : public testing::Test {
public:
    BooksTest();
    ~BooksTest() override;

    QString file(const QString& name) const { return folder_.filePath(name); }

    // The example of docs/books.md, numbered Q1 ... S3. It goes in by plain SQL.
    static void add_example_catalogues();
    static void add_worked_example();  // with its catalogues

    // A line a row, the columns parted by "|". Stored decimals come as they are: divide them in the query.
    static QStringList stored(std::string_view sql);
    // From now on such a statement fails: "INSERT ON document_line".
    static void make_fail(const QString& statement);
    // Opens the books again as they are in `copy`, unsynced, as a walk over every window wants them.
    static void restore_books(const QString& copy);

private:
    QTemporaryDir folder_;
};

}  // namespace ledgerbox
