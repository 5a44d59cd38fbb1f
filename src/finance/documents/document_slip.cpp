/*
 * Builds the printed slip of a document from the grid layout of its lines. `print_document` loads
 * the document, fills a list with one row per line and prints it; the layout function in the
 * list's definition adds a heading above the column heads and the settlement at the end. Both are
 * written through `BandLines`, which places texts by shares of the grid's width. The choice of
 * shown or hidden prices acts in two places, on the columns and on the settlement.
 */
#include "finance/documents/document_slip.h"

#include "books/document.h"
#include "finance/documents/capital_numerals.h"
#include "finance/documents/wording.h"
#include "finance/globals.h"
#include "platform/ui/pages.h"
#include "platform/value/display_format.h"

namespace ledgerbox {
namespace {

constexpr int line_height = 28;

// Writes lines of texts into a band, one below the other, each text taking a share of the width.
class BandLines {
public:
    struct Text {
        QString text;
        int percent;
        Alignment alignment = Alignment::Left;
    };

    // Takes the right edge of the farthest object as the full width, so the grid has to be in the
    // layout before any lines are added.
    BandLines(Layout& layout, const QString& band, int top) : layout_(layout), band_(band), top_(top) {
        for (const ReportObject& object : layout.objects)
            width_ = std::max(width_, object.x.constant + object.width.constant);
    }

    void add(const std::vector<Text>& texts, bool boxed, int height = line_height) {
        int used = 0;
        for (const Text& each : texts) {
            // Both edges come from running totals, so rounding leaves no gap: at a width of 778,
            // shares of 34, 33 and 33 give edges at 0, 264, 521 and 778.
            const int left = width_ * used / 100;
            used += each.percent;
            layout_.objects.push_back({.band = band_,
                                       .x = left,
                                       .y = top_,
                                       .width = width_ * used / 100 - left,
                                       .height = height,
                                       .text = each.text,
                                       .alignment = each.alignment,
                                       .font = {.size = 10},
                                       .boxed = boxed});
        }
        top_ += height;
    }
    int bottom() const { return top_; }

private:
    Layout& layout_;
    const QString band_;
    int top_;
    int width_ = 0;
};

// The layout must have a band of that name, as the result of the search is dereferenced.
Band& band(Layout& layout, const QString& name) {
    return *std::ranges::find(layout.bands, name, &Band::name);
}

// Between the title and the column heads, so that every page says whose it is.
void add_heading(Layout& layout, const books::Document& document) {
    Band& header = band(layout, "header");
    int heads_top = 0;
    // In the header the boxed objects are the column heads; they move down one line, and the
    // heading takes the place they leave.
    for (ReportObject& object : layout.objects)
        if (object.band == header.name && object.boxed) {
            heads_top = object.y.constant;
            object.y.constant += line_height;
        }
    header.height += line_height;
    BandLines(layout, header.name, heads_top)
        .add({{wording(document.types).party + "：" + document.khmc, 50},
              {"日期：" + formatted(document.rq, QString(formats::minute)), 27},
              {"单号：" + document.bh, 23, Alignment::Right}},
             false);
}

void add_settlement(Layout& layout, const books::Document& document, Prices prices) {
    const Wording words = wording(document.types);
    const auto figure = [](const QString& caption, Decimal amount) {
        return caption + "：" + formatted(amount, QString(formats::money));
    };
    Band& summary = band(layout, "summary");
    // Begins at the present foot of the band, below whatever the grid put there; the height is
    // raised to match at the end.
    BandLines lines(layout, summary.name, summary.height);
    if (prices == Prices::Shown) {
        lines.add({{"合计（大写）：" + f_numberchange(document.amount.to_string()), 100}}, true);
        lines.add({{figure(words.total, document.amount), 34},
                   {figure(words.paid, document.paid), 33},
                   {figure(words.owed, document.amount - document.paid), 33}},
                  true);
    }
    // One line, and another for each full 48 characters: 47 characters get one line, 48 get two
    // and 100 get three.
    lines.add({{"备注：" + document.demo, 100}}, true, line_height * (1 + int(document.demo.size() / 48)));
    lines.add({{"操作员：" + document.empname, 67}, {words.party + "签字：", 33}}, false, 2 * line_height);
    summary.height = lines.bottom();
}

ListDefinition dw_print_sales(const books::Document& document, Prices prices) {
    return {
        .title = wording(document.types).title,
        .columns = {integer_column("line", "序号", 46).centred(), text_column("spbh", "货号", 96),
                    text_column("spmc", "商品名称", 200), text_column("ggxh", "规格", 84),
                    text_column("spys", "颜色", 56), text_column("ggdw", "单位", 46).centred(),
                    quantity_column("xssl", "数量", 68).totalled(), price_column("spsj", "单价", 82),
                    money_column("xsje", "金额", 100).totalled()},
        .layout =
            [document, prices](const DataStore& list) {
                Layout layout = grid_layout(list);
                layout.kind = Layout::Kind::FreeForm;
                add_heading(layout, document);
                add_settlement(layout, document, prices);
                return layout;
            },
    };
}

}  // namespace

Prices prices_for_operator(const QString& types) {
    const books::Kind& kind = books::kind(types);
    // For goods documents off the receivable side the price is what the goods cost; a document
    // without lines has no such price and is shown in full.
    const bool priced_at_cost = kind.has_lines() && kind.side != books::Account::Receivable;
    return priced_at_cost && hides_cost() ? Prices::Hidden : Prices::Shown;
}

void print_document(const QString& bh, Prices prices) {
    const std::optional<books::Document> document = books::load(SQLCA, bh);
    if (!document) throw books::DocumentGone(bh);
    const auto shown = [](const QString& attribute) { return attribute == u"--" ? QString() : attribute; };
    DataStore slip(dw_print_sales(*document, prices));
    // The amount goes with the price, since dividing it by the quantity would reveal the price.
    for (const char* column : {"spsj", "xsje"}) slip.set_visible(column, prices == Prices::Shown);
    slip.fill([&](const auto& add) {
        int number = 0;
        for (const books::Line& line : document->lines)
            add({++number, shown(line.spbh), line.spmc, shown(line.ggxh), shown(line.spys), shown(line.ggdw),
                 line.quantity, line.price, line.amount()});
        // A document without lines still gets one row: its kind stands in the name column and its
        // amount in the last.
        if (document->lines.empty()) add({1, {}, document->types, {}, {}, {}, {}, {}, document->amount});
    });
    print(slip);
}

}  // namespace ledgerbox
