/*
 * Builds the columns of a list definition. A factory function sets type, width, format and
 * alignment, and the refining methods each return a changed copy, so calls can be chained and one
 * column can serve as the base of several. Where two calls set the same field, the later one wins.
 */
#include "platform/list/list_definition.h"

#include "platform/value/display_format.h"

namespace ledgerbox {
namespace {

// The column arrives by value, so the one refined stays as it was. Member is deduced from both the
// pointer and the value, whose types must therefore agree exactly.
template <class Member>
Column with(Column column, Member Column::*member, Member value) {
    column.*member = std::move(value);
    return column;
}

}  // namespace

Column Column::editable() const { return with(*this, &Column::is_editable, true); }

Column Column::not_negative() const { return with(*this, &Column::may_be_negative, false); }

Column Column::computed(const QString& formula) const { return with(*this, &Column::expression, formula); }

Column Column::centred() const { return with(*this, &Column::alignment, Alignment::Centre); }

Column Column::formatted_as(const QString& display_format) const {
    return with(*this, &Column::format, display_format);
}

Column Column::colored(const QString& formula) const {
    return with(*this, &Column::color_expression, formula);
}

Column Column::totalled(const QString& field, const QString& formula) const {
    Column column = *this;
    // Each default stands alone: for a column je, totalled("compute_2") changes the name but keeps
    // "sum(je for all)". With no arguments the name is "je_total".
    column.total_name = field.isEmpty() ? name + "_total" : field;
    column.total_expression = formula.isEmpty() ? "sum(" + name + " for all)" : formula;
    return column;
}

Column text_column(const QString& name, const QString& caption, int width) {
    // The braces fill Column's fields by position, so their order in the struct matters here and
    // below. Fields not given keep their defaults.
    return {name, caption, Type::Text, width};
}

Column money_column(const QString& name, const QString& caption, int width) {
    return {name, caption, Type::Number, width, formats::money, Alignment::Right};
}

Column price_column(const QString& name, const QString& caption, int width) {
    return {name, caption, Type::Number, width, formats::price, Alignment::Right};
}

Column quantity_column(const QString& name, const QString& caption, int width) {
    return {name, caption, Type::Number, width, formats::quantity, Alignment::Right};
}

Column integer_column(const QString& name, const QString& caption, int width) {
    return {name, caption, Type::Integer, width, "0", Alignment::Right};
}

Column day_column(const QString& name, const QString& caption, int width) {
    return {name, caption, Type::Moment, width, formats::day, Alignment::Centre};
}

Column moment_column(const QString& name, const QString& caption, int width) {
    return {name, caption, Type::Moment, width, formats::minute, Alignment::Centre};
}

// The empty caption is what hides it.
Column hidden_column(const QString& name, Type type) { return {name, {}, type}; }

}  // namespace ledgerbox
