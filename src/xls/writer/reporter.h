#pragma once

#include <QString>
#include <functional>

#include "xls/writer/range.h"

namespace ledgerbox::xls {

// How the writer, which has no windows, says why it refuses something. The program shows a message box
// with the stop icon.
class Reporter {
public:
    using Show = std::function<void(const QString& title, const QString& text)>;

    explicit Reporter(Show show) : show_(std::move(show)) {}

    // Returns -1, the result of every refused call.
    int refuse(const QString& text, const QString& title = "Error") const {
        if (show_) show_(title, text);
        return -1;
    }

    // True, after saying so, when the range reaches beyond a sheet.
    bool refuses(const Range& range) const {
        if (range.is_on_sheet()) return false;
        refuse("Position outside range: 65536 rows, 256 columns");
        return true;
    }

private:
    Show show_;
};

}  // namespace ledgerbox::xls
