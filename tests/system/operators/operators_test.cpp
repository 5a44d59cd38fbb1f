/*
 * Operates w_emp_user, where operators are entered in a grid and their rights ticked on boxes, and
 * checks the operator and operator_rights tables behind it. The usual path is that cb_7 adds a
 * row, cb_4 saves it, ddlb_1 chooses the name and cb_2 stores the ticked boxes, which take effect
 * at the next login.
 */
#include "books/operators.h"

#include <QCheckBox>

#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

class OperatorsTest : public WindowTest {
protected:
    OperatorsTest() { open("w_emp_user"); }

    static void enter(const QString& number, const QString& name) {
        click("w_emp_user.cb_7");
        type(number + "\n" + name);
    }
    void add(const QString& number, const QString& name) {
        enter(number, name);
        click("w_emp_user.cb_4");
        EXPECT_EQ(said(), lines("接下来请设置操作员权限。"));
    }
    static QStringList operators() {
        // The id leaves out the administrator, and quote() shows an empty password as '' where a
        // missing one would read NULL.
        return stored("SELECT empid, empname, quote(emppass) FROM operator WHERE id > 1");
    }
    static QStringList checked() {
        QStringList names;
        for (const QCheckBox* box : window("w_emp_user").findChildren<QCheckBox*>())
            if (box->isChecked()) names += box->objectName();
        return names;
    }
};

TEST_F(OperatorsTest, ANewOperatorLogsInWithTheRightsThatWereTicked) {
    add("0001", "O'Neil");
    EXPECT_EQ(operators(), lines("0001|O'Neil|''"));
    EXPECT_TRUE(control<DropDown>("w_emp_user.ddlb_1").hasFocus());
    choose("w_emp_user.ddlb_1", "O'Neil");
    click("w_emp_user.cb_1");
    EXPECT_EQ(checked().size(), 24);
    click("w_emp_user.cb_3");
    EXPECT_EQ(checked(), lines());
    choose("w_emp_user.ddlb_1", "O'Neil");
    // Three Tabs lead from the list to a box and Space ticks it; with cbx_5 that makes the two
    // rights tested after the login.
    type("\t\t\t ");
    click("w_emp_user.cbx_5");
    click("w_emp_user.cb_2");
    EXPECT_EQ(said(), lines("操作员权限修改成功！再次登录软件时生效!"));
    EXPECT_FALSE(is_open("w_emp_user"));
    // The user at work keeps the rights held so far.
    EXPECT_TRUE(gstr_user.has(Right::purchase_right));

    open("w_login");
    choose("w_login.ddlb_2", "O'Neil");
    click("w_login.cb_3");
    for (const auto& each : books::all_rights())
        EXPECT_EQ(gstr_user.has(each.right),
                  each.right == Right::sales_right || each.right == Right::hide_cost);
}

TEST_F(OperatorsTest, EachBoxShowsItsOwnStoredRight) {
    add("0001", "小王");
    // Indexed by the value of a Right: the right with value 0 belongs to cbx_9. A right added at
    // the end of the enum needs its box here, or the index runs past the 24 entries.
    const int boxes[] = {9,  10, 11, 12, 13, 17, 26, 27, 28, 30, 31, 32,
                         21, 1,  2,  3,  4,  35, 5,  36, 40, 41, 7,  24};
    for (const auto& each : books::all_rights()) {
        books::Rights one;
        one.set(each.right, true);
        books::store_rights(SQLCA, "0001", "小王", one);
        // The same name is chosen again in each round, and that must load the boxes anew.
        choose("w_emp_user.ddlb_1", "小王");
        EXPECT_EQ(checked(), lines(QString("cbx_%1").arg(boxes[int(each.right)])));
    }
}

TEST_F(OperatorsTest, TheAdministratorIsNeitherEditedNorDeletedNorRestricted) {
    fill_in_cell("w_emp_user.dw_1", 1, "empname", "老板");
    click("w_emp_user.cb_8");
    EXPECT_EQ(said(), lines("系统管理员不能被删除!"));
    EXPECT_FALSE(list("w_emp_user.dw_1").has_changes());

    press(Qt::Key_2, Qt::AltModifier);
    click("w_emp_user.cb_1");
    choose("w_emp_user.ddlb_1", "系统管理员");
    click("w_emp_user.cb_3");
    EXPECT_EQ(said(), lines("请选择操作员!", "请选择操作员!"));
    EXPECT_EQ(checked().size(), 23);
    EXPECT_FALSE(control<QCheckBox>("w_emp_user.cbx_9").isEnabled());
    click("w_emp_user.cb_2");
    EXPECT_EQ(said(), lines());
    EXPECT_FALSE(is_open("w_emp_user"));
}

TEST_F(OperatorsTest, ARefusedOrFailedSaveStoresNothingAndKeepsTheEdits) {
    enter("0001", "小王");
    // The empty row 3 blocks the save of 小王 in row 2 as well.
    enter("", "");
    click("w_emp_user.cb_4");
    EXPECT_EQ(said(), lines("请正确填写操作员编号和操作员姓名！"));

    fill_in_cell("w_emp_user.dw_1", 3, "empid", "0002\n小王");
    click("w_emp_user.cb_4");
    EXPECT_EQ(desk.messages.at(0).detail, "操作员姓名不能重复：小王");
    EXPECT_EQ(said(), lines("保存失败!"));

    fill_in_cell("w_emp_user.dw_1", 3, "empname", "小李");
    make_fail("INSERT ON operator");
    click("w_emp_user.cb_4");
    EXPECT_EQ(said(), lines("保存失败!"));
    EXPECT_EQ(operators(), lines());

    // With the trigger gone the same edits are stored, without being typed again.
    SQLCA.execute("DROP TRIGGER \"fail INSERT ON operator\"");
    click("w_emp_user.cb_4");
    EXPECT_EQ(operators(), lines("0001|小王|''", "0002|小李|''"));
    // Empties the messages, so that the check below sees only the new one.
    said();

    make_fail("INSERT ON operator_rights");
    choose("w_emp_user.ddlb_1", "小李");
    click("w_emp_user.cbx_9");
    click("w_emp_user.cb_2");
    EXPECT_EQ(said(), lines("保存失败!"));
    EXPECT_EQ(checked(), lines("cbx_9"));
}

TEST_F(OperatorsTest, ADeletedOperatorTakesItsRightsAlong) {
    add("0001", "小王");
    // Makes sure the operator has a row in operator_rights that the deletion has to remove.
    books::store_rights(SQLCA, "0001", "小王", {});
    press(Qt::Key_1, Qt::AltModifier);
    click("w_emp_user.cb_8");
    click("w_emp_user.cb_4");
    EXPECT_EQ(operators(), lines());
    EXPECT_EQ(stored("SELECT empname FROM operator_rights"), lines("系统管理员"));
}

}  // namespace
}  // namespace ledgerbox
