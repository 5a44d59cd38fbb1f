#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/value/value.h"
#include "support/qt_printers.h"

namespace ledgerbox {

inline void PrintTo(Decimal number, std::ostream* out) { *out << number.to_string().toStdString(); }
inline void PrintTo(Moment moment, std::ostream* out) { *out << moment.to_string().toStdString(); }
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.is_null() ? "null" : value.text().toStdString());
}

// Several texts, in a form that can stand inside EXPECT_EQ.
template <class... Texts>
QStringList lines(const Texts&... texts) {
    return {QString(texts)...};
}

}  // namespace ledgerbox
