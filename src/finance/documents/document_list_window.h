#pragma once

#include "books/kinds.h"
#include "finance/documents/document_commands.h"
#include "finance/report_window.h"

namespace ledgerbox {

// Where the lists of sales, purchases and the two kinds of return differ.
struct DocumentListTerms {
    QString types;
    QString title;
    QString hint = "提示：单击一行查看商品明细，双击修改单据。";
    // Once the control of this name has had the focus, the hint reads differently.
    QString hinted_control, focus_hint;
    CommandTerms deletion;
    bool chooses_print_format = false;
};

// The documents of one kind above the lines of the chosen one, which can be changed, deleted or printed.
class DocumentListWindow : public ReportWindow {
public:
    DocumentListWindow(const QString& name, const DocumentListTerms& terms);

private:
    void open() override;
    void add_hint_line();
    void hide_costs();

    Arguments criteria() const;
    bool is_up_to_date() const;
    void start_on_fresh_list();
    void wf_query_documents();
    void wf_show_lines(Row document);
    void wf_open_document();
    void wf_delete_document();
    void ask_to_print();
    void printa4();

    const DocumentListTerms terms_;
    const books::Kind& kind_;
    DropDown& ddlb_1;
    DataWindow& dw_1;
    DataWindow& dw_2;
    QString is_bh;  // the document to be printed
    // What `dw_1` was filled from.
    Arguments listed_criteria_;
    qint64 listed_revision_ = 0;
};

}  // namespace ledgerbox
