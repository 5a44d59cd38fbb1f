/*
 * Asks for an operator and password and, if they match, starts the session. `wf_login` compares
 * the entered password in its transformed form with the stored one, loads the operator's rights
 * and identity into the globals, and only then opens the main window.
 */
#include "books/names.h"
#include "books/operators.h"
#include "books/password.h"
#include "finance/globals.h"
#include "finance/navigation/banner.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

class LoginWindow : public Window {
public:
    explicit LoginWindow(const QString& name) : Window(name, "登录", Kind::Dialog) {
        body().addWidget(&make<Banner>("p_1", "记好每一笔账，管好每一件货"));
        body().addSpacing(6);
        QFormLayout& form = add_form();
        form.addRow("操作员", &ddlb_2);
        form.addRow("口令", &sle_2);
        add_hint("st_1", "还没有设置口令的操作员，直接按“登录”即可。");
        primary(add_button("cb_3", "登录(&L)", "ok", [this] { wf_login(); }));
        add_close_button("cb_1", "取消(&C)");

        sle_2.setEchoMode(QLineEdit::Password);
        sle_2.on_modified([this](bool by_enter) {
            if (by_enter) trigger("cb_3");
        });
    }

private:
    void open() override { ddlb_2.set_items(books::dw_emp(SQLCA)); }

    void wf_login() {
        if (ddlb_2.text().isEmpty()) return;
        const QString entered = books::n_cst_password(SQLCA).of_transform_password(sle_2.text());
        const auto stored = books::find_operator(SQLCA, ddlb_2.text());
        // An unknown operator and a wrong password get the same message, so it does not tell which
        // was wrong.
        if (!stored || stored->emppass != entered) {
            sle_2.setText({});  // clear() would count as typing, and the same text again as no change
            message_box("提示", "输入口令有误,不能进入系统!", Icon::Exclamation);
            sle_2.setFocus();
            return;
        }
        // Here both passwords agree, so an empty one means that none has been set.
        if (entered.isEmpty()) message_box("提示", "您尚未设置用户登录口令，请尽快设置！");
        gstr_user = books::load_rights(SQLCA, stored->empname);
        gstr_login = {stored->empid, stored->empname};
        // Opened before this window closes, as Qt by default ends the program with its last
        // window.
        open_window("w_main");
        close();
    }

    DropDown& ddlb_2 = make<DropDown>("ddlb_2");
    LineEdit& sle_2 = make<LineEdit>("sle_2");
};

const WindowClass<LoginWindow> w_login("w_login");

}  // namespace
}  // namespace ledgerbox
