#pragma once

#include <QHash>
#include <functional>

#include "xls/writer/n_xls_format.h"

namespace ledgerbox::xls {

// The pixels that one bold blank takes in a font; 0 if that cannot be told.
using BlankWidth = std::function<int(const QString& face, int points)>;

// A cell has no positions inside it, so distances are imitated with blanks.
class TextMeasurer {
public:
    explicit TextMeasurer(BlankWidth measure) : measure_(std::move(measure)) {}

    // The blanks for a distance in native units: a fifth fewer than fit, so that the text does not overflow.
    QString of_text_width(int distance, const Font& font);

private:
    BlankWidth measure_;
    QHash<std::pair<QString, int>, int> blank_widths_;
};

}  // namespace ledgerbox::xls
