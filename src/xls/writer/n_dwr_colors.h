#pragma once

#include "xls/writer/bytes/n_associated_ulong_srv.h"

namespace ledgerbox::xls {

class n_xls_workbook;

// Turns a report's colours into colour indexes of one workbook, defining palette entries as it goes.
// A plain colour is 0x00BBGGRR; larger values name a system colour, or `transparent`.
class n_dwr_colors : private n_associated_ulong_srv {
public:
    static constexpr int transparent = 0x20000000;

    explicit n_dwr_colors(n_xls_workbook& workbook) : workbook_(workbook) {}

    // Resolves a system colour; one that does not exist is black. Everything else passes unchanged.
    static int of_to_rgb(int color);

    // Black, white, red, green and blue have fixed indexes. The next 51 colours get entries of their own,
    // from 63 down; any more get the nearest entry.
    int of_get_palette_index(int color);

private:
    n_xls_workbook& workbook_;
};

}  // namespace ledgerbox::xls
