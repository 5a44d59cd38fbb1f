#pragma once

#include <QtEndian>
#include <array>
#include <bit>

#include "xls/writer/bytes/n_cst_unicode.h"

namespace ledgerbox::xls {

// Lays numbers and texts out as the file has them.
struct n_xls_subroutines : n_cst_unicode {
    // A number's bytes, least significant first: "C" or "c" one, "v" two, "V" four; higher bits are dropped.
    template <char letter>
    static constexpr auto of_pack(std::integral auto value) {
        constexpr int size = letter == 'V' ? 4 : letter == 'v' ? 2 : letter == 'C' || letter == 'c' ? 1 : 0;
        static_assert(size > 0, "Invalid argument type in of_pack");
        return little_endian<size>(value);
    }

    // "d": the eight bytes of an IEEE 754 number.
    template <char letter>
    static constexpr auto of_pack(double value) {
        static_assert(letter == 'd', "Invalid argument type in of_pack");
        return little_endian<8>(std::bit_cast<quint64>(value));
    }

    // Digits are 0-9 and A-F; any other character counts as 0. A lone last digit makes a byte of its own.
    static QByteArray of_hex_to_blob(QStringView digits);

    // A cell knows only the line feed.
    static QString of_normalise_line_breaks(const QString& text);

private:
    template <int size>
    static constexpr std::array<char, size> little_endian(quint64 value) {
        using Field = typename QIntegerForSize<size>::Unsigned;
        return std::bit_cast<std::array<char, size>>(qToLittleEndian(Field(value)));
    }
};

}  // namespace ledgerbox::xls
