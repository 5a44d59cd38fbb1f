// The find box. Its parameter names the list to search: "window" for dw_1, or "window.list".
#include "platform/ui/data_window.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

// One kind of search: the prompt, the column it looks in, whether the keyword must equal the whole
// value or may stand anywhere in it, and the callers it serves.
struct Search {
    QString prompt;
    QString column;
    bool whole_value;
    QStringList callers;
};

// The caller must equal an entry exactly, list name included. "w_report_in_ex.dw_1" searches bh
// and "w_report_in_ex.dw_2" searches khmc, while a bare "w_report_in_ex" gives null.
const Search* search_for(const QString& caller) {
    static const Search searches[] = {
        {"请输入商品名称查询关键字",
         "spmc",
         false,
         {"w_ware_stock_setvalue", "w_stock_sales_query", "w_stock_sales_query_spmc", "w_commod",
          "w_stock_sales_group.dw_1", "w_stock_sales_group.dw_2", "w_stock_sales_query_mdmc",
          "w_stock_sales_query_gro.dw_1", "w_stock_sales_query_gro.dw_2"}},
        {"输入查询单据编号",
         "bh",
         true,
         {"w_report_debt", "w_report_cred", "w_report_in_ex.dw_1", "w_report_in_ex.dw_3",
          "w_report_in_ex.dw_10"}},
        {"请输入条形码查询关键字", "spbh", false, {"w_spmc_modify"}},
        {"请输入客户名称查询关键字",
         "khmc",
         false,
         {"w_gysml_modify", "w_report_in_ex.dw_2", "w_report_in_ex_khmc", "w_report_cred_group",
          "w_report_debt_group"}},
    };
    for (const Search& search : searches)
        if (search.callers.contains(caller)) return &search;
    return nullptr;
}

// Null once the caller has closed.
DataWindow* list_of(const QString& caller) {
    const QStringList names = caller.split(u'.');
    const Window* window = find_window(names[0]);
    return window ? window->control<DataWindow>(names.value(1, "dw_1")) : nullptr;
}

QString formula(const Search& search, const QString& keyword) {
    // The keyword ab looks for a bh equal to ab, but for an spmc like %ab%.
    return search.whole_value ? search.column + " = " + quoted(keyword)
                              : search.column + " like " + quoted(u'%' + keyword + u'%');
}

class FindBox : public Window {
public:
    explicit FindBox(const QString& name) : Window(name, "查找", Kind::Dialog) {
        add_form().addRow("关键字", &sle_1);
        primary(add_button("cb_1", "查找(&F)", "find", [this] { search_once(); }));
        setMinimumWidth(380);

        sle_1.on_modified([this](bool) { search_once(); });
        sle_1.on_enter([this] { search_once(); });
    }

private:
    void open() override {
        // The prompt is put in as text, not as a placeholder. It is selected below, so that the
        // first key typed replaces it.
        if (const Search* search = search_for(parameter())) sle_1.setText(search->prompt);
        sle_1.setFocus();
        sle_1.selectAll();
    }

    // A click on the button also ends the edit, and closing the box does too.
    void search_once() {
        // One action can arrive here more than once, and close() itself can lead back here. The
        // test must stay first, or the list would be searched again after the box has closed.
        if (is_closed()) return;
        const Search* search = search_for(parameter());
        DataWindow* list = list_of(parameter());
        // An unknown caller or a closed window skips the search, but the box closes all the same.
        if (search && list) list->set_current_row(list->find_row(formula(*search, sle_1.text())));
        close();
    }

    LineEdit& sle_1 = make<LineEdit>("sle_1");
};

const WindowClass<FindBox> w_query_khmc("w_query_khmc");

}  // namespace
}  // namespace ledgerbox
