#pragma once

#include "xls/writer/sheet/rows_and_columns.h"

namespace ledgerbox::xls {

struct Bitmap {
    int width;
    int height;
    QByteArray pixels;  // 24 bits each, the bottom row first, rows padded to four bytes
};

// Reads a BMP file, or says why it will not do.
std::optional<Bitmap> of_check_bitmap(const QString& filename, const Reporter& reporter);

struct Picture {
    // Where the frame lies in one direction: from `offset` pixels into a row or column, for `length` pixels.
    struct Extent {
        int cell;
        int offset;
        double length;
    };

    Bitmap bitmap;
    Extent across;
    Extent down;
};

// The OBJ record that anchors the picture to the sheet's cells, then the IMDATA record with its pixels.
void of_store_bitmap(n_xls_data& out, const Picture& picture, const RowsAndColumns& sheet);

}  // namespace ledgerbox::xls
