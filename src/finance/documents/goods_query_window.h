#pragma once

#include "books/kinds.h"
#include "finance/report_window.h"

namespace ledgerbox {

// Where the goods queries of sales, purchases and the two kinds of return differ.
struct GoodsQueryTerms {
    QString types;
    QString title;
    bool chooses_party = false;
};

// The lines of one kind of document, for the goods whose name contains a text.
class GoodsQueryWindow : public ReportWindow {
public:
    GoodsQueryWindow(const QString& name, const GoodsQueryTerms& terms);

private:
    void open() override;
    void wf_query_goods_lines();

    const books::Kind& kind_;
    DropDown& ddlb_1;
    DropDown* const ddlb_2;  // null where no party is chosen
    DataWindow& dw_1;
};

}  // namespace ledgerbox
