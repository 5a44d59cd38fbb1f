/*
 * Turns a password into a fixed hexadecimal text with the salt stored in the books. The
 * constructor reads and checks the salt, and the same password then gives the same text each time,
 * so results can be compared directly.
 */
#include "books/password.h"

#include <sodium.h>

namespace ledgerbox::books {
namespace {

// Written out, not taken from the library's defaults: stored passwords depend on them.
constexpr int passes = 2;
// 64 MiB, which must be available for each hash.
constexpr size_t memory_bytes = 64 << 20;
// Gives 64 hexadecimal digits.
constexpr int hash_bytes = 32;

void start_sodium() {
    // Calling it again is harmless: sodium_init() then returns 1, and only a negative result is a
    // failure.
    if (sodium_init() < 0) throw Failure("无法启动口令保护。");
}

}  // namespace

n_cst_password::n_cst_password(Transaction& db)
    : salt_(QByteArray::fromHex(db.value(Type::Text, "SELECT salt FROM books_info").text().toLatin1())) {
    // crypto_pwhash() reads exactly this many bytes without being told the length, so a shorter
    // salt must not get past here.
    if (salt_.size() != crypto_pwhash_SALTBYTES) throw DatabaseError("账套文件已损坏。");
}

QString n_cst_password::of_transform_password(const QString& password) const {
    if (password.isEmpty()) return {};
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    QByteArray hash(hash_bytes, 0);
    if (crypto_pwhash(reinterpret_cast<unsigned char*>(hash.data()), hash_bytes, bytes.constData(),
                      bytes.size(), reinterpret_cast<const unsigned char*>(salt_.constData()), passes,
                      memory_bytes, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Failure("内存不足，无法验证口令。");
    return hash.toHex();
}

QString n_cst_password::new_salt() {
    start_sodium();
    QByteArray salt(crypto_pwhash_SALTBYTES, 0);
    randombytes_buf(salt.data(), salt.size());
    return salt.toHex();
}

}  // namespace ledgerbox::books
