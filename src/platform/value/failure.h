#pragma once

#include <QString>
#include <stdexcept>

namespace ledgerbox {

// Something could not be done. The text is fit to show to the operator.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

}  // namespace ledgerbox
