/*
 * Drives the login and password windows with simulated clicks and keys on a real database, then
 * checks which windows are open, what was said and what emppass holds. Each login attempt starts
 * with no windows open. Messages gather until said() takes them, so a test compares their whole
 * sequence at its end.
 */
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

constexpr auto refused = "输入口令有误,不能进入系统!";

class LoginTest : public WindowTest {
protected:
    static bool logs_in(const QString& name, const QString& password) {
        discard_all_windows();
        open("w_login");
        choose("w_login.ddlb_2", name);
        fill_in("w_login.sle_2", password);
        // An untouched field gives Enter nothing to act on, so the empty password needs the
        // button.
        password.isEmpty() ? click("w_login.cb_3") : type("\n");
        return is_open("w_main") && !is_open("w_login");
    }
    static void change_password(const QString& old_new_and_again) {
        open("w_password");
        // Line breaks are Enter keys that lead from field to field. A leading one leaves the old
        // password empty, and the one added here submits.
        type(old_new_and_again + '\n');
    }
};

TEST_F(LoginTest, AnEmptyPasswordGetsInWithANoteAndANullOneNever) {
    SQLCA.execute(
        "INSERT INTO operator (empid, empname, emppass) VALUES ('1', 'O''Neil', ''), ('2', '无', NULL)");
    EXPECT_FALSE(logs_in("无", ""));
    EXPECT_FALSE(logs_in("O'Neil", "x"));
    EXPECT_EQ(control<LineEdit>("w_login.sle_2").text(), "");
    type("\n");  // Enter presses OK only after a change
    EXPECT_FALSE(is_open("w_main"));
    type("x\n");  // the same again is answered again
    EXPECT_TRUE(logs_in("O'Neil", ""));
    // The refusals answer the NULL password, the wrong one and its repetition; the bare Enter
    // between them adds none.
    EXPECT_EQ(said(), lines(refused, refused, refused, "您尚未设置用户登录口令，请尽快设置！"));
    EXPECT_EQ(gstr_login.operator_id, "1");
    EXPECT_FALSE(gstr_user.has(Right::sales_right));
}

TEST_F(LoginTest, APasswordIsSetCheckedAndCleared) {
    change_password("\n口令1\n口令2");
    change_password("\n口令1\n口令1");
    EXPECT_FALSE(stored("SELECT emppass FROM operator")[0].contains("口令"));
    EXPECT_FALSE(logs_in("系统管理员", ""));
    EXPECT_TRUE(logs_in("系统管理员", "口令1"));
    EXPECT_TRUE(gstr_user.has(Right::document_modify_right));
    EXPECT_FALSE(hides_cost());

    change_password("wrong\n\n");
    EXPECT_EQ(control<LineEdit>("w_password.sle_1").text(), "wrong");
    change_password("口令1\n\n");
    // quote() tells an empty text, '', from NULL. A cleared password must be the former, since a
    // NULL one never gets in.
    EXPECT_EQ(stored("SELECT quote(emppass) FROM operator"), lines("''"));
    EXPECT_EQ(said(),
              lines("新密码检验不匹配!", "密码修改成功!", refused, "原有密码不正确!", "密码修改成功!"));
}

TEST_F(LoginTest, AChangeThatIsNotStoredIsNotAnnounced) {
    open("w_password");
    // Without an operator row nothing can be updated, which gives the first message; without the
    // table the statement itself fails, which gives the second.
    SQLCA.execute("DELETE FROM operator");
    change_password("\na\na");
    SQLCA.execute("DROP TABLE operator");
    click("w_password.cb_1");
    EXPECT_EQ(said(), lines("保存失败!", "数据库出错，操作未完成。"));
    EXPECT_TRUE(is_open("w_password"));
}

}  // namespace
}  // namespace ledgerbox
