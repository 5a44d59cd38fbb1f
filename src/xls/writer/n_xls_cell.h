#pragma once

#include <limits>

#include "xls/writer/shared_format.h"

namespace ledgerbox::xls {

class n_cst_sst;

// What a cell's text stands for.
enum class TypeLetter : quint8 {
    S,   // text
    N,   // number: -1234.5
    D,   // date: 2024-02-29 or 2024/2/29
    T,   // time: 13:05 or 13:05:59; fractions of a second are dropped
    DT,  // date and time, with a blank or a T between them
};

// One cell of a sheet. Its fields may change at any time until the workbook is closed.
struct n_xls_cell {
    explicit n_xls_cell(SharedFormat format) : cell_format(format) {}

    // Empty, with no number, makes a blank cell. For any type but S, blanks around the value are ignored, and
    // a value that is not of its type is written as text.
    QString value_text;
    // The quicker way to give a number that is not text to begin with. It counts while there is no text.
    double value_number = std::numeric_limits<double>::quiet_NaN();
    SharedFormat cell_format;
    // The far corner of the area that the content covers, counted from 1; 0 for none. The cell is written
    // with that corner's right and bottom borders. If it has a number format, the area's blank cells take
    // its format. This merges nothing: see n_xls_worksheet::of_merge_cells().
    int span_last_row = 0;
    int span_last_col = 0;
    TypeLetter type_letter = TypeLetter::S;
    bool removed = false;

    bool is_blank() const;
    // BLANK, NUMBER or LABELSST, for a position counted from 0.
    Record of_get_record(int row, int col, n_cst_sst& strings) const;
};

}  // namespace ledgerbox::xls
