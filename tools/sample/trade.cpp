/*
 * Plays out five years of trade as a chain of documents, each saved before the next is made, so
 * that a sale looks up its cost in books that hold everything before it. Stock, debts and the
 * reorder queue are tracked in memory and steer what follows: sales run stock down and fill the
 * queue, five waiting goods bring a purchase, and unpaid amounts give settlements something to
 * settle. The opening documents come first and set the starting figures.
 */
#include "books/entry/lookups.h"
#include "sample/shop.h"

namespace ledgerbox::sample {
namespace {

constexpr int opening_documents = 4;

}  // namespace

void Shop::trade_until(QDate last_day) {
    const QDate first_day = last_day.addYears(-5).addDays(1);
    // Only opening hours count, ten a day, so time is one unbroken run of seconds.
    const qint64 seconds_open = 10 * 3600, all_seconds = (first_day.daysTo(last_day) + 1) * seconds_open;
    for (int index = 0; index < documents_; ++index) {
        const bool is_opening = index < opening_documents;
        books::Document document = is_opening ? opening(index) : next_document();
        // Each document has an equal slot and falls at most an hour before its end, or a slot if
        // that is shorter. It is thus never earlier than the one before, and the last stays within
        // the last day. Second 75,600 becomes the third day at 9:00, two days of 36,000 and 3,600
        // over.
        const qint64 at = (index + 1) * all_seconds / documents_ - 1 -
                          pick(std::min<qint64>(all_seconds / documents_, 3600) + 1);
        document.rq = is_opening ? Moment(first_day)
                                 : Moment(first_day.addDays(at / seconds_open),
                                          QTime(8, 0).addSecs(int(at % seconds_open)));
        document.empname = operators_[is_opening ? 0 : pick(operators_.size())];
        books::save(db_, document);
    }
}

// The debts and quantities are assigned inside the documents, so memory and books start equal.
// Goods past the first 500 start with none on hand, and their first sale puts them up for
// reordering.
books::Document Shop::opening(int index) {
    if (index == 0) return {.types = books::opening_cash, .amount = 1000 * goods_.size()};
    if (index == 1)
        return {.types = books::opening_receivable,
                .khmc = customers_[0].name,
                .amount = customers_[0].owed = 2600};
    if (index == 2)
        return {
            .types = books::opening_payable, .khmc = suppliers_[0].name, .amount = suppliers_[0].owed = 1800};
    books::Document stock{.types = books::opening_stock};
    for (size_t each = 0; each < std::min<size_t>(goods_.size(), 500); ++each) {
        stock.lines.push_back(goods_[each].line);
        stock.lines.back().quantity = goods_[each].on_hand = 30 + pick(50);
    }
    return stock;
}

books::Document Shop::next_document() {
    // Out of 100: 2 customer returns, 1 supplier return, 8 collections, 3 payments and 4 other
    // cash entries. The other 82 are sales, or a purchase when enough goods wait.
    const int chance = pick(100);
    if (chance < 2) return sale(books::customer_return, 1 + pick(2));
    if (chance < 3) return purchase(books::supplier_return, 1);
    if (chance < 11) return settlement("收回欠款", customers_);
    if (chance < 14) return settlement("支付欠款", suppliers_);
    if (chance < 18) return other_cash();
    // The purchase takes one queue entry for each line, so the two fives belong together.
    if (to_reorder_.size() >= 5) return purchase(books::purchase, 5);
    return sale(books::sale, 1 + pick(9));
}

books::Document Shop::sale(const QString& types, int lines) {
    books::Document document{.types = types};
    while (lines-- > 0) {
        const int index = favourite(goods_.size());
        Goods& goods = goods_[index];
        books::Line& line = document.lines.emplace_back(goods.line);
        line.quantity = 1 + pick(types == books::sale ? 12 : 2);
        line.unit_cost = books::f_cost_price(db_, line.spmc).value();
        line.price = goods.sale_price;
        // Now and then something leaves from the wrong place, as it does in a real shop.
        if (pick(2000) == 0) line.mdmc = "门市";
        goods.on_hand += books::kind(types).stock * line.quantity;
        // The flag is set only once stock is below 12, and keeps goods from being queued again
        // until a purchase clears it.
        if (goods.on_hand < 12 && !std::exchange(goods.reordered, true)) to_reorder_.push_back(index);
    }
    pay_for(document, customers_[favourite(customers_.size())]);
    return document;
}

books::Document Shop::purchase(const QString& types, int lines) {
    books::Document document{.types = types};
    const bool buying = types == books::purchase;
    while (lines-- > 0) {
        Goods& goods = goods_[buying ? to_reorder_.front() : favourite(goods_.size())];
        books::Line& line = document.lines.emplace_back(goods.line);
        line.quantity = buying ? 10 * (3 + pick(4)) : 1 + pick(3);
        // Varies by 96 to 104 percent on the line's own copy, so the usual price does not drift.
        line.price = (line.price * (96 + pick(9)) * 0.01_d).rounded(2);
        goods.on_hand += books::kind(types).stock * line.quantity;
        if (!buying) continue;
        // Goods still short after this delivery can be queued again by their next sale.
        goods.reordered = false;
        to_reorder_.pop_front();
    }
    pay_for(document, suppliers_[favourite(suppliers_.size())]);
    return document;
}

// Call it once the lines are complete, as the total is summed from them. Seven in ten pay in full,
// one pays half and two pay nothing. Of 90, half leaves 45, which the kind's charge adds to the
// debt or takes off it.
void Shop::pay_for(books::Document& document, Party& party) {
    Decimal total;
    for (const books::Line& line : document.lines) total += line.amount();
    const int habit = pick(10);
    document.khmc = party.name;
    document.paid = habit < 7 ? total : habit < 8 ? (total * 0.5_d).rounded(0) : 0;
    party.owed += books::kind(document.types).charge * (total - document.paid);
}

books::Document Shop::settlement(const QString& types, std::vector<Party>& parties) {
    Party& party = parties[favourite(parties.size())];
    // Too small a debt, or one below zero after an advance, gives another cash document instead of
    // the type asked for.
    if (party.owed < 10) return other_cash();
    // One in three pays 60 percent: of 2,600 that is 1,560, leaving 1,040.
    const Decimal amount = pick(3) == 0 ? (party.owed * 0.6_d).rounded(0) : party.owed;
    party.owed -= amount;
    return {.types = types, .khmc = party.name, .amount = amount};
}

books::Document Shop::other_cash() {
    static const QStringList kinds = {"营业费用", "营业费用", "营业费用", "其他费用", "营业收入",
                                      "其他收入", "预收款项", "预付款项", "借入款项", "借出款项"};
    const books::Kind& kind = books::kind(kinds[pick(kinds.size())]);
    const Decimal amount = 10 * (2 + pick(60));
    // Kinds with a charge are paid in full at once, so they leave no debt to track.
    if (kind.charge != 0) return {.types = kind.types, .khmc = "日常收支", .amount = amount, .paid = amount};
    const bool receivable = kind.side == books::Account::Receivable;
    Party& party = receivable ? customers_[pick(customers_.size())] : suppliers_[pick(suppliers_.size())];
    // Owed means by a customer but to a supplier, hence the opposite signs: with a cash of 1, an
    // amount of 100 lowers the customer's figure and raises the supplier's.
    party.owed += (receivable ? -kind.cash : kind.cash) * amount;
    return {.types = kind.types, .khmc = party.name, .amount = amount};
}

}  // namespace ledgerbox::sample
