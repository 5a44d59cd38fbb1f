#pragma once

#include <QCheckBox>
#include <array>

#include "books/rights.h"

namespace ledgerbox {

// A check box for each right, in groups.
class RightsBoxes : public QWidget {
public:
    RightsBoxes();

    books::Rights rights() const;
    void set_rights(const books::Rights& rights);
    // The box that hides costs goes with the others.
    void set_all(bool checked);

private:
    std::array<QCheckBox*, books::right_count> boxes_{};
};

}  // namespace ledgerbox
