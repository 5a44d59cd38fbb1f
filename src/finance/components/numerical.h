#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ledgerbox {

// Unsigned 32-bit numbers as binary and hexadecimal text, and their bit operations.
// A null argument gives a null result, and so does an empty text.
class n_cst_numerical {
public:
    using Number = std::optional<std::uint32_t>;
    using Digits = std::optional<QString>;

    enum Mode { binary = 0, hexadecimal = 1 };

    // Lower case, without a prefix or leading zeros.
    static Digits of_to_hex(Number value);
    static Digits of_to_binary(Number value);

    // Reading stops at the first character that is no digit; digits beyond 32 bits push the first ones out.
    // Any mode but the two named gives null.
    static Number of_to_number(const Digits& text, std::optional<int> mode);
    static Number of_binary_to_number(const Digits& text);
    static Digits of_binary_to_hex(const Digits& text);
    static Digits of_hex_to_binary(const Digits& text);

    static Number of_bit_and(Number a, Number b);
    static Number of_bit_or(Number a, Number b);
    static Number of_bit_xor(Number a, Number b);
    static Number of_bit_not(Number a);
};

}  // namespace ledgerbox
