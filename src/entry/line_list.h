#pragma once

#include "books/entry/document_check.h"
#include "finance/documents/line_fill.h"
#include "platform/ui/data_window.h"

namespace ledgerbox {

// The lines of a goods document, with a blank one at the end to type into. Whatever writes a quantity
// or a price, the amounts follow. A customer return shows its quantities, costs and amounts negative.
class LineList : public DataWindow {
public:
    LineList(const QString& types, std::function<QString()> party);

    void show_lines(const std::vector<books::Line>& lines);
    std::vector<books::Line> lines() const;  // without the blank ones
    Decimal sum() const;                     // as it will be stored
    void on_sum_changed(Handler handler) { sum_changed_ = std::move(handler); }
    void point_out(const books::Fault& fault);

    const QString& types() const { return types_; }
    // As the window reads its party field.
    QString party() const { return party_(); }
    const LineColumns& figures() const { return figures_; }
    bool is_blank(int row) const;
    // False while it has a mere name, which no goods item or several answer to.
    bool has_goods(int row) const;
    void end_with_blank_line();
    void drop_blank_lines();

    // Gives a line the goods item that the barcode stands for. False if there is none.
    bool fill_by_barcode(int row, const QString& sptm);
    // For lines that still have a mere name: the oldest goods record that bears it.
    void fill_named_lines();
    // The goods picker wrote goods and the party's terms into the line: it gets what typing the goods
    // whole would have given besides. `typed_price` is what the line had before it had goods, if anything.
    void complete_picked_line(int row, const Value& typed_price);
    // For a return that is being priced and has no cost.
    void offer_average_cost(int row);
    // What a line needs besides its goods: a warehouse, a quantity, and a blank line after it.
    void round_off(int row);

private:
    void changed(Change change, int row, int column) override;
    void follow_edit(int row, const QString& column);
    void fill_by_name(int row);
    void fill_line(int row, const books::PickedGoods& goods);
    void complete_line(int row, bool needs_usual_terms, const Value& typed_price);
    Decimal signed_figure(Decimal figure) const;

    const QString types_;
    const LineColumns figures_;
    const std::function<QString()> party_;
    std::vector<books::Line> stored_lines_;
    Handler sum_changed_;
};

}  // namespace ledgerbox
