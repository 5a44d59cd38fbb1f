/*
 * Shifts each byte of a text by a running value that starts from the key and then grows by each
 * scrambled byte. Both directions know the scrambled bytes, so they pass through the same shifts
 * as long as the key is the same.
 */
#include "finance/components/scrambling.h"

#include "platform/value/gbk.h"

namespace ledgerbox {
namespace {

// Sums wrap at 255, not 256, so that no byte of a text is ever scrambled to zero.
constexpr int modulus = 255;

// Maps positive sums to 1 to 255: 255 stays 255, and 256 becomes 1. Only 0 gives 0.
int wrapped(qint64 sum) { return sum == 0 ? 0 : static_cast<int>((sum - 1) % modulus) + 1; }

// Weighting by position makes the order of the key's bytes count: "AB" gives 65 + 66 * 2 = 197,
// "BA" gives 196.
int start_value(const QString& key) {
    int shift = 0;
    qint64 position = 0;
    for (const uchar byte : to_gbk(key)) shift = wrapped(shift + byte * ++position);
    return shift;
}

void append_unless_zero(QByteArray& bytes, int byte) {
    if (byte != 0) bytes.append(static_cast<char>(byte));
}

}  // namespace

QByteArray f_encrypt(const std::optional<QString>& text, const std::optional<QString>& key) {
    if (!text || !key) return {};
    QByteArray scrambled;
    int shift = start_value(*key);
    for (const uchar plain : to_gbk(*text)) {
        const int byte = wrapped(plain + shift);
        append_unless_zero(scrambled, byte);
        shift = wrapped(shift + byte);
    }
    return scrambled;
}

QString f_decrypt(const std::optional<QByteArray>& scrambled, const std::optional<QString>& key) {
    if (!scrambled || !key) return {};
    QByteArray plain;
    int shift = start_value(*key);
    for (const uchar byte : *scrambled) {
        // Undoes the wrap. With a shift of 197, the byte 65 was scrambled to 262 - 255 = 7; here 7
        // is below 197, so 7 - 197 + 255 gives 65 again.
        append_unless_zero(plain, byte < shift ? byte - shift + modulus : byte - shift);
        shift = wrapped(shift + byte);
    }
    return from_gbk(plain);
}

}  // namespace ledgerbox
