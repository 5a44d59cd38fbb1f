/*
 * Lets an operator replace a password: the old one is checked first, then the two entries of the
 * new one are compared, and only then is the new one stored in its transformed form. `refuse` ends
 * both failed checks and leaves the dialog open for another try; a successful save closes it.
 */
#include "books/names.h"
#include "books/operators.h"
#include "books/password.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

class PasswordWindow : public Window {
public:
    explicit PasswordWindow(const QString& name) : Window(name, "密码设置", Kind::Dialog) {
        QFormLayout& form = add_form();
        form.addRow("操作员", &ddlb_1);
        form.addRow("原有密码", &sle_1);
        form.addRow("新密码", &sle_2);
        form.addRow("再输一遍", &sle_3);
        add_hint("st_7", "还没有密码的，“原有密码”不用填。\n新密码留空，即取消密码。");
        primary(add_button("cb_1", "修改(&S)", "ok", [this] { wf_change_password(); }));
        add_close_button("cb_2");
        setMinimumWidth(380);

        for (LineEdit* field : {&sle_1, &sle_2, &sle_3}) field->setEchoMode(QLineEdit::Password);
        sle_3.on_enter([this] { trigger("cb_1"); });
    }

private:
    void open() override {
        ddlb_1.set_items(books::dw_emp(SQLCA));
        sle_1.setFocus();
    }

    void wf_change_password() {
        const books::n_cst_password password(SQLCA);
        // An operator that is not found and one whose `emppass` is null both count as an empty
        // stored value. The comparison below is between transformed texts, so the stored one need
        // not be turned back.
        const QString stored =
            books::find_operator(SQLCA, ddlb_1.text()).value_or(books::Operator()).emppass.value_or("");
        if (stored != password.of_transform_password(sle_1.text())) return refuse("原有密码不正确!");
        if (sle_2.text() != sle_3.text()) {
            sle_1.clear();
            return refuse("新密码检验不匹配!");
        }
        const QString transformed = password.of_transform_password(sle_2.text());
        // When `try_save` returns false, the dialog stays open and this method leaves the entries
        // as they are.
        if (!try_save([&] { books::store_password(SQLCA, ddlb_1.text(), transformed); })) return;
        message_box("提示", "密码修改成功!");
        close();
    }

    void refuse(const QString& text) {
        message_box("提示", text);
        sle_2.clear();
        sle_3.clear();
        sle_1.setFocus();
        sle_1.selectAll();
    }

    DropDown& ddlb_1 = make<DropDown>("ddlb_1");
    LineEdit& sle_1 = make<LineEdit>("sle_1");
    LineEdit& sle_2 = make<LineEdit>("sle_2");
    LineEdit& sle_3 = make<LineEdit>("sle_3");
};

const WindowClass<PasswordWindow> w_password("w_password");

}  // namespace
}  // namespace ledgerbox
