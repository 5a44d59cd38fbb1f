#pragma once

#include <optional>

#include "xls/writer/n_xls_cell.h"

namespace ledgerbox::xls {

// The number that the file holds for a cell's text: dates are days since 1899-12-30, times fractions of a
// day. None for a text cell, and for a text that is not of the type.
std::optional<double> cell_number(QStringView text, TypeLetter type);

}  // namespace ledgerbox::xls
