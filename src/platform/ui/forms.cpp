/*
 * Appends an empty form layout with right-aligned labels to a box, which owns it from then on.
 */
#include "platform/ui/forms.h"

namespace ledgerbox {

QFormLayout& add_form_to(QBoxLayout& box, int stretch) {
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setSpacing(10);
    box.addLayout(form, stretch);
    return *form;
}

}  // namespace ledgerbox
