#pragma once

#include <QBoxLayout>
#include <QFormLayout>

namespace ledgerbox {

// Labelled fields at the end of a row or a column.
QFormLayout& add_form_to(QBoxLayout& box, int stretch = 0);

}  // namespace ledgerbox
