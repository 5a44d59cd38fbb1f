/*
 * Keeps the operators on one tab and their rights on another. Saving the operator list refreshes
 * the names offered on the second tab and moves there. Choosing a name loads its rights into the
 * boxes, and saving writes the boxes back under the chosen name, so the choice and the boxes must
 * always belong together. The administrator's row is protected, and the administrator's rights are
 * shown but cannot be changed.
 */
#include <QTabWidget>

#include "books/catalogues/operator_list.h"
#include "books/names.h"
#include "books/operators.h"
#include "platform/ui/data_window.h"
#include "platform/ui/window.h"
#include "system/operators/rights_boxes.h"

namespace ledgerbox {
namespace {

class OperatorsWindow : public Window {
public:
    explicit OperatorsWindow(const QString& name) : Window(name, "操作员设置", Kind::Page) {
        add_page("tabpage_1", "操作员(&1)", dw_1,
                 "提示：新操作员没有口令，请本人登录后设置。改了姓名的操作员，需要重新设置权限。",
                 {&make_button("cb_7", "新增(&N)", "add", [this] { wf_new_operator(); }),
                  &make_button("cb_8", "删除(&D)", "delete", [this] { wf_delete_operator(); }),
                  &primary(make_button("cb_4", "保存(&S)", "save", [this] { wf_save_operators(); }))});
        add_page("tabpage_2", "权限(&2)", rights_form(),
                 "提示：“全选”也会勾上“隐藏进价和利润”。权限在该操作员下次登录时生效。",
                 {&make_button("cb_1", "全选(&A)", "ok", [this] { set_all_rights(true); }),
                  &make_button("cb_3", "全不选(&U)", "delete", [this] { set_all_rights(false); }),
                  &primary(make_button("cb_2", "保存权限(&R)", "save", [this] { wf_save_rights(); }))});
        body().addWidget(&tab_1);
        add_close_button("cb_close");
        resize(760, 580);

        ddlb_1.setPlaceholderText("请选择");
        ddlb_1.on_selected([this] { wf_load_rights(); });
    }

private:
    // Stacks the content, its hint and a row of buttons on a new tab. The layouts make the page
    // the parent of the widgets passed in, whatever parent they had before.
    void add_page(const QString& name, const QString& caption, QWidget& content, const QString& advice,
                  std::initializer_list<QPushButton*> buttons) {
        auto* page = new QWidget;
        page->setObjectName(name);
        auto* hint = new HintLine;
        hint->setText(advice);
        auto* stack = new QVBoxLayout(page);
        stack->addWidget(&content, 1);
        stack->addWidget(hint);
        auto* commands = new QHBoxLayout;
        stack->addLayout(commands);
        // Takes up the free space on the left, which pushes the buttons to the right edge.
        commands->addStretch();
        for (QPushButton* button : buttons) commands->addWidget(button);
        tab_1.addTab(page, caption);
    }

    // Joins the choice of operator and the boxes into one widget. It has no parent yet; add_page
    // gives it one by laying it out.
    QWidget& rights_form() {
        auto* whole = new QWidget;
        auto* form = new QFormLayout(whole);
        form->setContentsMargins({});
        form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
        ddlb_1.setMinimumWidth(220);
        form->addRow("操作员", &ddlb_1);
        form->addRow(&boxes_);
        return *whole;
    }

    void open() override {
        dw_1.retrieve(SQLCA);
        // The key is read once, on opening, and kept in the lambda. Without the null check, a
        // missing administrator would give a null key, which could match new rows that have no id
        // yet and lock them.
        dw_1.protect([administrator = books::administrator_key(SQLCA)](Row row, const QString&) {
            return !administrator.is_null() && row.item("id") == administrator;
        });
        offer_operators();
        dw_1.setFocus();
    }

    // Leaves nobody chosen and the boxes clear, so that an operator has to be chosen, and the
    // rights loaded, before any can be saved.
    void offer_operators() {
        ddlb_1.set_items(books::dw_emp(SQLCA));
        ddlb_1.setCurrentIndex(-1);
        boxes_.set_all(false);
    }

    void wf_new_operator() {
        const int row = dw_1.insert_row();
        // The password starts as an empty text; the hint on this tab tells the operator to set one
        // after logging in.
        dw_1.set_item(row, "emppass", "");
        dw_1.go_to(row, "empid");
    }

    void wf_delete_operator() {
        const Row row = dw_1.current();
        // The administrator is recognised by number and name together. For others the row leaves
        // only the list, and the deletion is stored with the next save.
        if (row.text("empid") == books::administrator_id && row.text("empname") == books::administrator_name)
            return message_box("提示", "系统管理员不能被删除!", Icon::Stop);
        dw_1.delete_row(row.index());
    }

    void wf_save_operators() {
        // With nothing changed there is no message and no move to the rights tab.
        if (!dw_1.accept_text() || !dw_1.has_changes()) return;
        // The expression tests for null as well as empty text, since in a filter a null does not
        // equal ''. One incomplete row holds back the whole list.
        if (dw_1.find_row("isnull(empid) or empid = '' or isnull(empname) or empname = ''"))
            return message_box("提示", "请正确填写操作员编号和操作员姓名！");
        if (!try_save([this] { books::save_operators(SQLCA, dw_1); })) return;
        // Only now are new names stored, so the choices are read again before the operator is sent
        // to the rights tab.
        offer_operators();
        message_box("提示", "接下来请设置操作员权限。");
        tab_1.setCurrentIndex(1);
        ddlb_1.setFocus();
    }

    // False while nobody is chosen and for the administrator, so the callers need not tell the two
    // apart.
    bool has_editable_operator() const {
        return !ddlb_1.text().isEmpty() && ddlb_1.text() != books::administrator_name;
    }

    void wf_load_rights() {
        // The last operator's boxes must not be saved under a name whose own could not be read.
        auto unchoose = qScopeGuard([this] { ddlb_1.setCurrentIndex(-1); });
        const bool editable = has_editable_operator();
        // For the administrator, or with nobody chosen, the boxes show the administrator's rights
        // and are disabled just below.
        boxes_.set_rights(editable ? books::load_rights(SQLCA, ddlb_1.text())
                                   : books::Rights::of_administrator());
        boxes_.setEnabled(editable);
        // Reached only when the boxes match the chosen name. If load_rights throws, this line is
        // skipped and the guard takes the choice back.
        unchoose.dismiss();
    }

    void set_all_rights(bool granted) {
        if (!has_editable_operator()) return message_box("提示", "请选择操作员!", Icon::Exclamation);
        boxes_.set_all(granted);
    }

    void wf_save_rights() {
        // With nobody to change, the button merely closes the window. If the save fails, the
        // window stays open and the boxes keep their state.
        if (has_editable_operator()) {
            if (!try_save([this] { books::change_rights(SQLCA, ddlb_1.text(), boxes_.rights()); })) return;
            message_box("提示", "操作员权限修改成功！再次登录软件时生效!");
        }
        close();
    }

    QTabWidget& tab_1 = make<QTabWidget>("tab_1");
    DataWindow& dw_1 = make<DataWindow>("dw_1", books::operator_list());
    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
    RightsBoxes& boxes_ = make<RightsBoxes>("rights");
};

const WindowClass<OperatorsWindow> w_emp_user("w_emp_user");

}  // namespace
}  // namespace ledgerbox
