#pragma once

#include <QString>

namespace ledgerbox {

// What each fuzzer defines: uses one input, and requires what must hold for any.
void fuzz(QByteArrayView input);

inline void require(bool holds, const char* rule) {
    if (!holds) qFatal("not true: %s", rule);
}

}  // namespace ledgerbox

// libFuzzer's way in. A fuzzer is a single source file, so this is defined once.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    ledgerbox::fuzz({bytes, qsizetype(size)});
    return 0;
}
