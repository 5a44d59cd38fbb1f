/*
 * Converts between 32-bit numbers and their binary or hexadecimal text, and combines such numbers
 * bit by bit. Conversions from text to text go through a number: the text is parsed first and then
 * written in the other base. Null passes through each of these steps, so the public functions can
 * be chained without tests in between.
 */
#include "finance/components/numerical.h"

#include <functional>

namespace ledgerbox {
namespace {

using Number = n_cst_numerical::Number;
using Digits = n_cst_numerical::Digits;

Digits written(Number value, int base) {
    if (!value) return std::nullopt;
    return QString::number(*value, base);
}

// Knows the digits up to f whatever the base is; parsed() compares the result with its base.
// Full-width digits are not recognised.
std::optional<int> digit_value(char16_t character) {
    if (character >= u'0' && character <= u'9') return character - u'0';
    if (character >= u'a' && character <= u'f') return character - u'a' + 10;
    if (character >= u'A' && character <= u'F') return character - u'A' + 10;
    return std::nullopt;
}

// "1012" in base 2 gives 5, because reading stops at the 2. A text that starts with no digit, such
// as "xyz", gives 0 and not null.
Number parsed(const Digits& text, int base) {
    if (!text || text->isEmpty()) return std::nullopt;
    std::uint32_t value = 0;
    for (const QChar character : *text) {
        const auto digit = digit_value(character.unicode());
        if (!digit || *digit >= base) break;
        // Unsigned arithmetic wraps, so hexadecimal "1FFFFFFFF" keeps its last eight digits and
        // gives FFFFFFFF.
        value = value * base + *digit;
    }
    return value;
}

Number combined(Number a, Number b, auto operation) {
    if (!a || !b) return std::nullopt;
    return operation(*a, *b);
}

}  // namespace

Digits n_cst_numerical::of_to_hex(Number value) { return written(value, 16); }

Digits n_cst_numerical::of_to_binary(Number value) { return written(value, 2); }

// A null mode equals neither constant and so ends in the null result too.
Number n_cst_numerical::of_to_number(const Digits& text, std::optional<int> mode) {
    if (mode == binary) return parsed(text, 2);
    if (mode == hexadecimal) return parsed(text, 16);
    return std::nullopt;
}

Number n_cst_numerical::of_binary_to_number(const Digits& text) { return of_to_number(text, binary); }

Digits n_cst_numerical::of_binary_to_hex(const Digits& text) { return of_to_hex(of_binary_to_number(text)); }

Digits n_cst_numerical::of_hex_to_binary(const Digits& text) {
    return of_to_binary(of_to_number(text, hexadecimal));
}

Number n_cst_numerical::of_bit_and(Number a, Number b) { return combined(a, b, std::bit_and{}); }

Number n_cst_numerical::of_bit_or(Number a, Number b) { return combined(a, b, std::bit_or{}); }

Number n_cst_numerical::of_bit_xor(Number a, Number b) { return combined(a, b, std::bit_xor{}); }

// XOR with 32 one bits flips each bit: 0 becomes 4294967295, and null stays null.
Number n_cst_numerical::of_bit_not(Number a) { return of_bit_xor(a, UINT32_MAX); }

}  // namespace ledgerbox
