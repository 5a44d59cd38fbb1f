/*
 * Turns a cell into one record by what it holds: text that reads as a number in its type, or a
 * finite value_number without text, gives NUMBER, other text goes to the shared strings.
 */
#include "xls/writer/n_xls_cell.h"

#include <cmath>

#include "xls/writer/book/n_cst_sst.h"
#include "xls/writer/sheet/cell_number.h"

namespace ledgerbox::xls {
namespace {

bool has_text(const n_xls_cell& cell) {
    // Blanks alone are content in a cell of type S, and nothing in the others.
    const QStringView text = cell.value_text;
    return !(cell.type_letter == TypeLetter::S ? text : text.trimmed()).isEmpty();
}

}  // namespace

bool n_xls_cell::is_blank() const { return !has_text(*this) && !std::isfinite(value_number); }

Record n_xls_cell::of_get_record(int row, int col, n_cst_sst& strings) const {
    if (is_blank()) return Record(RecordId::blank).u16(row, col, cell_format.xf_index());

    // Without text, value_number is finite here, because is_blank() has already been ruled out.
    const std::optional<double> number =
        has_text(*this) ? cell_number(value_text, type_letter) : value_number;
    Record record(number ? RecordId::number : RecordId::labelsst);
    record.u16(row, col, cell_format.xf_index());
    if (number)
        record.f64(std::isnormal(*number) ? *number : 0);  // the file has no -0, and no subnormal numbers
    else
        record.u32(strings.of_add_string(n_xls_subroutines::of_normalise_line_breaks(value_text)));
    return record;
}

}  // namespace ledgerbox::xls
