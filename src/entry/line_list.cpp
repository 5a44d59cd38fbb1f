/*
 * Keeps a document's goods lines in an editable grid and translates them from and to books::Line.
 * An edit goes through follow_edit to a lookup by name or barcode, then fill_line writes the
 * goods, and complete_line and round_off add terms and defaults. Figures of a customer return
 * change sign on the way in and again on the way out. The last row is kept blank for typing, so
 * readers of the rows must skip blank ones.
 */
#include "entry/line_list.h"

#include "entry/entry_window.h"
#include "finance/globals.h"

namespace ledgerbox {
namespace {

// round_off writes all four of these columns, and has_goods takes a single non-null one as proof
// that the line has goods.
const QStringList attributes = {"spbh", "ggxh", "spys", "ggdw"};

// The column order must match the values that show_lines adds. xscb stays in the list even when
// its caption is empty, because lines() still reads the cost from it.
ListDefinition line_definition(const QString& types) {
    const LineColumns figures = line_columns(types);
    return {.columns = {
                text_column("spmc", "商品名称", 230).editable(),
                text_column("spbh", "货号", 100),
                text_column("ggxh", "规格", 90),
                text_column("spys", "颜色", 60),
                text_column("ggdw", "单位", 50).centred(),
                quantity_column(figures.quantity, "数量", 80).editable().totalled(),
                price_column(figures.price, "单价").editable(),
                money_column(figures.amount, "金额")
                    .computed(QString("round(%1 * %2, 2)").arg(figures.quantity, figures.price))
                    .totalled(),
                text_column("mdmc", "仓库", 90).editable(),
                text_column("sptm", "条形码", 130).editable(),
                price_column("xscb", is_sales_side(types) && !hides_cost() ? "成本价" : "", 80),
            }};
}

}  // namespace

LineList::LineList(const QString& types, std::function<QString()> party)
    : DataWindow(line_definition(types)),
      types_(types),
      figures_(line_columns(types)),
      party_(std::move(party)) {
    on_item_changed([this](Row row, const QString& column) { follow_edit(row.index(), column); });
}

// Applying it twice gives the figure back: 3 is shown as -3 in a customer return and stored as 3
// again.
Decimal LineList::signed_figure(Decimal figure) const {
    return types_ == books::customer_return ? -figure : figure;
}

void LineList::show_lines(const std::vector<books::Line>& lines) {
    // Kept so that fill_by_name can restore a line whose goods the catalogue no longer finds by
    // name.
    stored_lines_ = lines;
    set_choices("mdmc", {books::dw_stock_mdmc(SQLCA)});
    fill([&](const auto& add) {
        for (const books::Line& line : lines)
            add({line.spmc,
                 line.spbh,
                 line.ggxh,
                 line.spys,
                 line.ggdw,
                 signed_figure(line.quantity),
                 line.price,
                 {},
                 line.mdmc,
                 line.sptm,
                 signed_figure(line.unit_cost)});
    });
    end_with_blank_line();
}

std::vector<books::Line> LineList::lines() const {
    std::vector<books::Line> lines;
    for (int number = 1; number <= row_count(); ++number) {
        if (is_blank(number)) continue;
        const Row line = row(number);
        // Quantity gets its stored sign back through signed_figure, while the cost drops its sign
        // whatever the document type.
        lines.push_back({line.text("spmc"), line.text("spbh"), line.text("sptm"), line.text("ggdw"),
                         line.text("spys"), line.text("ggxh"), line.text("mdmc").trimmed(),
                         signed_figure(line.number(figures_.quantity)), line.number(figures_.price),
                         line.number("xscb").abs()});
    }
    return lines;
}

Decimal LineList::sum() const { return signed_figure(total(figures_.amount).number()); }

void LineList::changed(Change change, int row, int column) {
    DataWindow::changed(change, row, column);
    // `column` is used as an index only for an Item change; the test on its left guards the
    // lookup.
    const bool in_a_figure = change == Change::Item && columns()[column].type == Type::Number;
    if (sum_changed_ && (in_a_figure || change == Change::Rows || change == Change::RowRemoved))
        sum_changed_();
}

void LineList::point_out(const books::Fault& fault) {
    int row = 0;
    for (int line = 0; line < fault.line; line += !is_blank(row)) ++row;
    const QString column = fault.field == books::Field::Quantity ? figures_.quantity
                           : fault.field == books::Field::Price  ? figures_.price
                                                                 : "spmc";
    complain(columns()[column_index(column)].caption, fault.complaint, row);
    go_to(std::max(row, 1), column);
}

// Warehouse, cost and attributes do not count: a line with only those is still blank and is left
// out of lines().
bool LineList::is_blank(int number) const {
    const Row line = row(number);
    return line.text("spmc").trimmed().isEmpty() && line.text("sptm").isEmpty() &&
           line.number(figures_.quantity) == 0 && line.number(figures_.price) == 0;
}

bool LineList::has_goods(int row) const {
    return std::ranges::any_of(attributes, [&](const QString& each) { return !item(row, each).is_null(); });
}

void LineList::end_with_blank_line() {
    if (row_count() == 0 || !is_blank(row_count())) insert_row();
}

void LineList::drop_blank_lines() {
    // Going backwards keeps the numbers of the rows still to be visited unchanged by a removal.
    for (int row = row_count(); row > 0; --row)
        if (is_blank(row)) discard_row(row);
}

void LineList::follow_edit(int row, const QString& column) {
    const Value typed = item(row, column);
    if (column == u"spmc") fill_by_name(row);
    // A barcode looks up goods only while the name is empty, so changing the barcode of a named
    // line leaves its goods alone.
    if (column == u"sptm" && item(row, "spmc").text().isEmpty()) fill_by_barcode(row, typed.text());
    // Whichever sign is typed, what comes back is a return.
    if (column == figures_.quantity && types_ == books::customer_return && typed.number() > 0)
        set_item(row, column, -typed.number());
    if (column == figures_.price) offer_average_cost(row);
    end_with_blank_line();
}

void LineList::fill_by_name(int row) {
    // Nothing of the goods that the line had may pass to the new ones.
    if (has_goods(row))
        for (const QString& column : attributes + QStringList{"sptm", "xscb", figures_.price})
            set_item(row, column, {});
    const QString spmc = item(row, "spmc").text();
    // Only a sole match fills the line. With several, the line stays without goods, so Enter on
    // the name can go on to the picker. With none, a line stored under that name supplies goods,
    // price and cost as they were.
    if (const auto found = books::goods_named(SQLCA, spmc); found.size() == 1) {
        fill_line(row, found.front());
    } else if (const auto old = std::ranges::find(stored_lines_, spmc, &books::Line::spmc);
               found.empty() && old != stored_lines_.end()) {
        write_goods(*this, row, {old->spbh, old->spmc, old->sptm, old->ggdw, old->spys, old->ggxh});
        set_item(row, figures_.price, old->price);
        set_item(row, "xscb", signed_figure(old->unit_cost));
        round_off(row);
    }
}

bool LineList::fill_by_barcode(int row, const QString& sptm) {
    const auto goods = sptm.isEmpty() ? std::nullopt : books::goods_with_barcode(SQLCA, sptm);
    if (goods) fill_line(row, *goods);
    return goods.has_value();
}

// Unlike fill_by_name, this takes the first of several matches. fill_line may append a blank row
// during the loop, but that row is skipped, so the loop ends.
void LineList::fill_named_lines() {
    for (int row = 1; row <= row_count(); ++row)
        if (!is_blank(row) && !has_goods(row))
            if (const auto found = books::goods_named(SQLCA, item(row, "spmc").text()); !found.empty())
                fill_line(row, found.front());
}

void LineList::fill_line(int row, const books::PickedGoods& goods) {
    // Read before the goods and terms overwrite it. If 12 was typed and goods.spjj is 10, a
    // purchase line gets 10 and then 12 again. fill_by_name has already cleared the price of
    // replaced goods, so that one does not return.
    const Value typed_price = item(row, figures_.price);
    write_goods(*this, row, goods);
    if (!is_sales_side(types_)) set_item(row, figures_.price, goods.spjj);
    const bool never_bought = is_sales_side(types_) && !write_sale_terms(*this, row, types_, party_());
    complete_line(row, never_bought, typed_price);
}

void LineList::complete_picked_line(int row, const Value& typed_price) {
    // The goods and terms are already in the line, so the last sale is looked up only to learn
    // whether usual terms are needed.
    const bool never_bought = is_sales_side(types_) && !books::last_sale(SQLCA, item(row, "spmc"), party_());
    complete_line(row, never_bought, typed_price);
}

// Usual terms come first so that a typed price prevails over them.
void LineList::complete_line(int row, bool needs_usual_terms, const Value& typed_price) {
    if (needs_usual_terms) write_usual_terms(*this, row, types_);
    if (!typed_price.is_null()) set_item(row, figures_.price, typed_price);
    round_off(row);
}

void LineList::offer_average_cost(int row) { write_average_cost(*this, row, types_); }

void LineList::round_off(int row) {
    for (const QString& each : attributes)
        set_item(row, each, books::attribute_or_dashes(item(row, each).text()));
    if (item(row, "mdmc").text().isEmpty()) set_item(row, "mdmc", books::main_warehouse);
    // Tests for null and not for 0, so a typed 0 stays. The default is 1, or -1 in a customer
    // return.
    if (item(row, figures_.quantity).is_null()) set_item(row, figures_.quantity, signed_figure(1));
    end_with_blank_line();
}

}  // namespace ledgerbox
