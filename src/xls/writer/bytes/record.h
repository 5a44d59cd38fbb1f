#pragma once

#include <QVarLengthArray>
#include <QtEndian>

#include "xls/writer/bytes/n_xls_data.h"
#include "xls/writer/bytes/n_xls_subroutines.h"

namespace ledgerbox::xls {

// The BIFF8 records that are written.
enum class RecordId : quint16 {
    eof = 0x000A,
    protect = 0x0012,
    password = 0x0013,
    header = 0x0014,
    footer = 0x0015,
    externsheet = 0x0017,
    name = 0x0018,
    vertical_page_breaks = 0x001A,
    horizontal_page_breaks = 0x001B,
    selection = 0x001D,
    datemode = 0x0022,
    left_margin = 0x0026,
    right_margin = 0x0027,
    top_margin = 0x0028,
    bottom_margin = 0x0029,
    print_headers = 0x002A,
    print_gridlines = 0x002B,
    font = 0x0031,
    continuation = 0x003C,
    window1 = 0x003D,
    pane = 0x0041,
    codepage = 0x0042,
    defcolwidth = 0x0055,
    obj = 0x005D,
    colinfo = 0x007D,
    imdata = 0x007F,
    wsbool = 0x0081,
    gridset = 0x0082,
    hcenter = 0x0083,
    vcenter = 0x0084,
    boundsheet = 0x0085,
    palette = 0x0092,
    scl = 0x00A0,
    setup = 0x00A1,
    xf = 0x00E0,
    merged_cells = 0x00E5,
    sst = 0x00FC,
    labelsst = 0x00FD,
    extsst = 0x00FF,
    supbook = 0x01AE,
    dimensions = 0x0200,
    blank = 0x0201,
    number = 0x0203,
    row = 0x0208,
    window2 = 0x023E,
    style = 0x0293,
    format = 0x041E,
    bof = 0x0809,
};

// One record, built field by field; its header always tells the length so far. Short ones stay on the stack.
class Record {
public:
    static constexpr qsizetype header_size = 4;
    // The longest record, header included, that is written in one piece.
    static constexpr qsizetype record_limit = 8224;

    explicit Record(RecordId id) { u16(quint16(id), 0); }

    Record& u8(std::integral auto... values) { return fields<'C'>(values...); }
    Record& u16(std::integral auto... values) { return fields<'v'>(values...); }
    Record& u32(std::integral auto... values) { return fields<'V'>(values...); }
    Record& f64(double value) { return fields<'d'>(value); }
    // The flag for 16-bit characters, then the characters. The count before them is the caller's to write.
    Record& characters(QStringView text) { return u8(1).put(n_xls_subroutines::of_to_unicode(text)); }

    Record& put(const auto& more) {
        bytes_.append(more.data(), more.size());
        qToLittleEndian<quint16>(size() - header_size, bytes_.data() + 2);
        return *this;
    }

    qsizetype size() const { return bytes_.size(); }
    QByteArrayView bytes() const { return {bytes_.data(), bytes_.size()}; }

private:
    // In one append, which costs more than the packing.
    template <char letter>
    Record& fields(auto... values) {
        const std::array packed{n_xls_subroutines::of_pack<letter>(values)...};
        return put(std::bit_cast<std::array<char, sizeof packed>>(packed));
    }

    QVarLengthArray<char, 64> bytes_;
};

// Cuts a record that is over the limit into its first piece and CONTINUE records.
QByteArray of_add_continue(const Record& record);

// Appends a record, continued if need be.
n_xls_data& operator<<(n_xls_data& out, const Record& record);

// What opens the workbook's globals and each sheet.
enum class Substream : quint16 { globals = 0x0005, worksheet = 0x0010 };
void of_store_bof(n_xls_data& out, Substream type);

}  // namespace ledgerbox::xls
