#pragma once

#include <QString>
#include <ostream>

// Lets a failed test show a QString as text rather than as a list of bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
