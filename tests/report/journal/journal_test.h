/*
 * Opens the journal on the worked example and wraps its controls in short steps for the tests. The
 * steps find the list on show afresh at each call, so they work in whichever view the last query
 * or drill-down left.
 */
#pragma once

#include "support/windows/window_test.h"

namespace ledgerbox {

// The journal, open on the worked example's whole year.
class JournalTest : public WindowTest {
protected:
    static inline const QString journal = "w_report_in_ex";
    static constexpr auto by_date = "按单据日期显示", by_party = "按客户名称显示";
    static constexpr auto by_income = "按收入项目显示", by_expense = "按费用项目显示";

    // Sets the period but queries nothing, so a test starts with an empty list.
    JournalTest() {
        add_worked_example();
        open(journal);
        set_period(journal, {2024, 1, 1}, {2024, 3, 15});
    }

    static void push(const QString& button) { click(journal + "." + button); }
    // Choosing the view does not fill it; cb_1 does, for the period in the pickers.
    static void query(const QString& view) {
        choose(journal + ".ddlb_1", view);
        push("cb_1");
    }

    // The path of the list on show; of several, a path that leads nowhere.
    static QString visible_list() {
        QStringList visible;
        for (const char* name : {".dw_1", ".dw_2", ".dw_3", ".dw_10"})
            if (list(journal + name).isVisible()) visible += journal + name;
        return visible.join(u'+');
    }
    static QStringList shown(const QString& columns = "bh") {
        return rows(list(visible_list()), columns.split(u' '));
    }
    static int row_of(const QString& column, const QString& value) {
        return list(visible_list()).find_row(column + " = " + quoted(value));
    }
    static void select(const QString& bh) { click_cell(visible_list(), row_of("bh", bh)); }
    // Queries the party view first, so the party must have a document in the present period.
    static void drill_down(const QString& khmc) {
        query(by_party);
        double_click_cell(visible_list(), row_of("khmc", khmc));
    }
    // Scripts a single Yes, replacing any answers left over, for the question that cb_3 asks.
    void remove(const QString& bh) {
        select(bh);
        desk.answers = {Answer::Yes};
        push("cb_3");
    }

    // "title|text" for each message since the last call.
    QStringList boxes() {
        QStringList found;
        for (const Message& message : std::exchange(desk.messages, {}))
            found += message.title + u'|' + message.text;
        return found;
    }
};

}  // namespace ledgerbox
