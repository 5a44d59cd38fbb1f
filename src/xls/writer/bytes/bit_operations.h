#pragma once

#include <QtGlobal>

// The bit arithmetic of the sheet password's hash.
namespace ledgerbox::xls {

constexpr quint32 uf_bitand(quint32 a, quint32 b) { return a & b; }
constexpr quint32 uf_bitor(quint32 a, quint32 b) { return a | b; }
// Only the low 16 bits take part.
constexpr quint32 uf_bitxor(quint32 a, quint32 b) { return (a ^ b) & 0xFFFF; }

// A count outside 0 to 31 shifts every bit out.
constexpr quint32 uf_bitshl(quint32 value, int count) {
    return count >= 0 && count < 32 ? value << count : 0;
}
constexpr quint32 uf_bitshr(quint32 value, int count) {
    return count >= 0 && count < 32 ? value >> count : 0;
}

}  // namespace ledgerbox::xls
