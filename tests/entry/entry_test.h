/*
 * Gives the entry tests short ways to save, set a date, find the cursor and read a document back.
 * Rows come back as text joined by "|", so that a test can compare a whole row at once.
 */
#pragma once

#include "finance/dates/date_picker.h"
#include "support/windows/window_test.h"

namespace ledgerbox {

class EntryTest : public WindowTest {
protected:
    static void save() { press(Qt::Key_S, Qt::ControlModifier); }

    static void set_day(const QString& window, int month, int day) {
        control<uo_comctl_datetime>(window + ".uo_1").of_write_datetime(Moment({2024, month, day}));
    }

    // "khmc" for a field of a form or a named edit, "2 xssl" for a cell of the window's list.
    static QString cursor_in(const QString& window) {
        // Some widget must have the focus here. A cell's editor has no object name, which is how
        // it is told from a named field.
        const QString field = QApplication::focusWidget()->objectName();
        const DataWindow& dw_1 = list(window + ".dw_1");
        const bool in_cell = field.isEmpty() && dw_1.isAncestorOf(QApplication::focusWidget());
        return in_cell ? QString("%1 %2").arg(dw_1.current_row()).arg(dw_1.current_column()) : field;
    }

    // Dividing by 1e4 gives a real number, so a stored 90000 reads as 9.0 and not 9.
    static QStringList lines_of(const QString& bh) {
        return stored(QString("SELECT spmc, spbh, ggdw, mdmc, quantity / 1e4, price / 1e4, unit_cost / 1e4"
                              " FROM document_line WHERE bh = '%1' ORDER BY line")
                          .arg(bh)
                          .toStdString());
    }
    // An unknown number gives an empty string.
    static QString heading_of(const QString& bh) {
        return stored(QString("SELECT types, rq, khmc, empname, amount / 1e4, paid / 1e4 FROM document"
                              " WHERE bh = '%1'")
                          .arg(bh)
                          .toStdString())
            .join(u'\n');
    }
    static qint64 document_count() { return SQLCA.count("SELECT count(*) FROM document"); }
};

}  // namespace ledgerbox
