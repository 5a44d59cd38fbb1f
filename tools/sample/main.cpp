// Makes new books with believable documents over the five years up to today.
#include <cstdio>

#include "books/books_file.h"
#include "platform/value/clock.h"
#include "sample/shop.h"

using namespace ledgerbox;

int main(int argc, char** argv) {
    // Stays false when the number of arguments is wrong, so the one check below covers that case
    // too.
    bool is_number = false;
    const int documents = argc == 3 ? QString(argv[2]).toInt(&is_number) : 0;
    if (!is_number || documents < 0) {
        std::fputs("Usage: ledgerbox_sample FILE DOCUMENTS\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        books::create_books(QString::fromLocal8Bit(argv[1]), {}, [&](Transaction& db) {
            // SQLite reads a negative size as KiB, so the page cache may grow to about 1 GB.
            db.execute_script("PRAGMA cache_size = -1000000");
            // With 0 documents no Shop is made, and the catalogues get no sample entries either.
            if (documents > 0) sample::Shop(db, documents).trade_until(today());
        });
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
