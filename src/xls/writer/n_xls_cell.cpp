#include "xls/writer/n_xls_cell.h"

#include "xls/writer/book/n_cst_sst.h"
#include "xls/writer/sheet/cell_number.h"

namespace ledgerbox::xls {

bool n_xls_cell::is_blank() const {
    return type_letter == TypeLetter::S ? value_text.isEmpty() : QStringView(value_text).trimmed().isEmpty();
}

Record n_xls_cell::of_get_record(int row, int col, n_cst_sst& strings) const {
    const bool blank = is_blank();
    const std::optional<double> number = cell_number(value_text, type_letter);
    Record record(blank ? RecordId::blank : number ? RecordId::number : RecordId::labelsst);
    record.u16(row, col, cell_format.xf_index());
    if (number)
        record.f64(*number);
    else if (!blank)
        record.u32(strings.of_add_string(n_xls_subroutines::of_normalise_line_breaks(value_text)));
    return record;
}

}  // namespace ledgerbox::xls
