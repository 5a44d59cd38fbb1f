#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "platform/list/layout.h"
#include "platform/value/value.h"

namespace ledgerbox {

// Made by the functions below and refined in a chain: money_column("je", "金额").totalled("compute_2").
struct Column {
    QString name;
    QString caption;  // a column without one is never shown
    Type type = Type::Text;
    int width = 100;  // pixels
    QString format;
    Alignment alignment = Alignment::Left;
    bool is_editable = false;
    bool may_be_negative = true;  // as a typed figure
    QString expression;           // makes it a computed field
    QString total_name;
    QString total_expression;
    QString color_expression;
    std::vector<std::pair<Value, QString>> code_table;  // stored value, shown text

    Column editable() const;
    // Refuses a negative figure as it is typed, as it does one that is too large.
    Column not_negative() const;
    Column computed(const QString& formula) const;
    Column centred() const;
    Column formatted_as(const QString& display_format) const;
    // Puts a computed field under the column: by default its sum, named "<column>_total".
    Column totalled(const QString& field = {}, const QString& formula = {}) const;
    // The text colour, row by row: "if(sl < 0, rgb(200, 0, 0), 0)".
    Column colored(const QString& formula) const;
};

Column text_column(const QString& name, const QString& caption, int width = 100);
Column money_column(const QString& name, const QString& caption, int width = 110);
Column price_column(const QString& name, const QString& caption, int width = 90);
Column quantity_column(const QString& name, const QString& caption, int width = 90);
Column integer_column(const QString& name, const QString& caption, int width = 60);
Column day_column(const QString& name, const QString& caption, int width = 100);
Column moment_column(const QString& name, const QString& caption, int width = 140);
Column hidden_column(const QString& name, Type type = Type::Text);

struct TextObject {
    QString name;
    QString text;
    QString label;  // stands before the text, and is hidden with it
};

// Every list has these two text objects. They head its printed pages.
inline constexpr auto title_text = "t_title";
inline constexpr auto period_text = "t_period";

// One definition gives the screen, the printed page and the export.
struct ListDefinition {
    QString title;
    // Its result columns fill the columns of the same names; the others start null.
    std::string query;
    std::vector<Column> columns;
    QString sort;  // "khmc A, ready_money D", applied after every retrieve

    // Where DataStore::save writes. The key is a hidden Integer column of the list.
    QString table;
    QString key = "id";

    // Shown in a line above the rows, and under the title on paper. Name `period_text` here to have the
    // period on screen too.
    std::vector<TextObject> texts;
    // For each level of groups, outermost first, the columns whose change begins a new group.
    std::vector<QStringList> groups;
    // Above 0, the screen shows row 1 as a form with this many columns of fields, filled downwards.
    int form_columns = 0;
    // A page written out by hand. Without it the page is a grid of the visible columns.
    std::function<Layout(const DataStore&)> layout;
};

}  // namespace ledgerbox
