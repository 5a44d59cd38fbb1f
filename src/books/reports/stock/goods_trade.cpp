#include "books/reports/stock/goods_trade.h"

#include <unordered_map>

#include "books/kinds.h"
#include "platform/value/display_format.h"
#include "platform/value/text.h"

namespace ledgerbox::books {
namespace {

// In the books' own ten-thousandths: years of sales by customer hold nearly a million of these.
struct Sales {
    qsizetype goods;  // its place in a list of names
    qint64 quantity = 0, amount = 0, cost = 0;
};

// The customer of every sale and customer return of a period.
class Customers {
public:
    Customers(Transaction& db, Period period) {
        for (Cursor row = db.query(
                 "SELECT bh, khmc FROM document WHERE rq >= ? AND rq < ? AND types IN ('销售', '销售退货')",
                 {period.start, period.end});
             row.next();)
            by_document_.insert(std::string(row.utf8(0)), &by_name_[row.text(1)]);
    }

    std::vector<Sales>& sales_of_document(std::string_view bh) {
        std::vector<Sales>* sales = by_document_.value(std::string(bh));
        if (!sales) throw Failure("商品明细与单据不符：" + QString::fromUtf8(bh.data(), std::ssize(bh)));
        return *sales;
    }
    std::vector<Sales> take_sales(const QString& khmc) { return std::move(by_name_.at(khmc)); }

    QStringList names() const {
        QStringList names;
        for (const auto& [name, sales] : by_name_) names += name;
        sort_by_pinyin(names);
        return names;
    }

private:
    std::unordered_map<QString, std::vector<Sales>> by_name_;
    // Looked up once a line. A short key lies in the table itself, which spares most cache misses.
    QHash<std::string, std::vector<Sales>*> by_document_;
};

// Naming the goods lets SQLite jump to the period in each one's part of the index, and gives the lines
// already grouped. Every goods that has a line has a row of stock.
const std::string sales_lines = R"(
    FROM document_line
    WHERE spmc IN (SELECT spmc FROM stock) AND line_types IN ('销售', '销售退货') AND line_rq >= ?1 AND line_rq < ?2)";

ListDefinition profit_list(const QString& title, std::vector<Column> columns) {
    columns.insert(
        columns.end(),
        {text_column("spmc", "商品名称", 240), quantity_column("xssl", "销售数量", 110).totalled(),
         money_column("xsje", "销售金额", 140).totalled(), money_column("xscb", "销售成本", 140).totalled(),
         money_column("gro_pro", "毛利", 140).totalled().colored("if(gro_pro < 0, rgb(198, 40, 40), 0)"),
         quantity_column("gro_rate", "毛利率")
             .formatted_as(formats::percent)
             .computed("if(xsje = 0, 0, gro_pro / xsje)")
             .totalled({}, "if(xsje_total = 0, 0, gro_pro_total / xsje_total)")});
    return {.title = title, .columns = std::move(columns)};
}

}  // namespace

ListDefinition stock_movement_list(const QString& title) {
    return {.title = title,
            .columns = {text_column("spmc", "商品名称", 240), text_column("spbh", "货号", 110),
                        quantity_column("jhsl", "进货数量", 110).totalled(),
                        money_column("jhje", "进货金额", 140).totalled(),
                        quantity_column("xssl", "销售数量", 110).totalled(),
                        money_column("xsje", "销售金额", 140).totalled(),
                        quantity_column("sl", "库存增减", 110).computed("jhsl - xssl").totalled()},
            .sort = "spbh A"};
}

// A statement for each goods, since grouping all lines by name and number would make SQLite sort them.
void retrieve_stock_movement(Transaction& db, DataStore& list, Period period) {
    list.fill([&](const DataStore::AddRow& add) {
        Arguments arguments = {period.start.to_string(), period.end.to_string(), {}, {}};
        for (Cursor goods = db.query("SELECT DISTINCT spmc, spbh FROM stock"); goods.next();) {
            const Value& spmc = arguments[2] = goods.text(0);
            const Value& spbh = arguments[3] = goods.text(1);
            Decimal jhsl, jhje, xssl, xsje;
            bool moved = false;
            for (Cursor sums = db.query(R"(
                    SELECT line_types, sum(quantity), sum(amount) FROM document_line
                    WHERE spmc = ?3 AND spbh = ?4 AND line_rq >= ?1 AND line_rq < ?2
                      AND line_types IN ('期初库存', '进货', '库存退货', '销售', '销售退货')
                    GROUP BY line_types)",
                                        arguments);
                 sums.next(); moved = true) {
                const Kind& traded = kind(sums.text(0));
                const bool sold = traded.side == Account::Receivable;
                const int sign = sold ? -traded.stock : traded.stock;
                (sold ? xssl : jhsl) += sign * sums.number(1);
                (sold ? xsje : jhje) += sign * sums.number(2);
            }
            if (moved) add({spmc, spbh, jhsl, jhje, xssl, xsje});
        }
    });
}

ListDefinition profit_by_goods_list(const QString& title) { return profit_list(title, {}); }

void retrieve_profit_by_goods(Transaction& db, DataStore& list, Period period) {
    list.retrieve(db,
                  R"(
        SELECT *, xsje - xscb AS gro_pro FROM (
            SELECT spmc, sum(iif(line_types = '销售', quantity, -quantity)) AS xssl,
                   sum(iif(line_types = '销售', amount, -amount)) AS xsje,
                   sum(iif(line_types = '销售', cost, -cost)) AS xscb)" +
                      sales_lines + " GROUP BY spmc)",
                  {period.start, period.end});
}

ListDefinition profit_by_customer_list(const QString& title) {
    return profit_list(title, {text_column("khmc", "客户名称", 220)});
}

// Added up here: SQLite would look up each line's document and then sort all the lines.
void retrieve_profit_by_customer(Transaction& db, DataStore& list, Period period) {
    list.fill([&](const DataStore::AddRow& add) {
        Cursor line = db.query("SELECT spmc, bh, iif(line_types = '销售', 1, -1), quantity, amount, cost" +
                                   sales_lines + " ORDER BY spmc",
                               {period.start, period.end});
        if (!line.next()) return;
        // Read while the lines are open, so that both come from the same state of the books.
        Customers customers(db, period);
        QStringList goods_names;
        std::string current_goods;
        do {
            if (goods_names.isEmpty() || line.utf8(0) != current_goods) {
                current_goods = line.utf8(0);
                goods_names += line.text(0);
            }
            std::vector<Sales>& bought = customers.sales_of_document(line.utf8(1));
            const qsizetype goods = goods_names.size() - 1;
            if (bought.empty() || bought.back().goods != goods) bought.push_back({goods});
            const qint64 sign = line.integer(2);
            bought.back().quantity += sign * line.integer(3);
            bought.back().amount += sign * line.integer(4);
            bought.back().cost += sign * line.integer(5);
        } while (line.next());

        std::vector<Value> row;
        for (const QString& khmc : customers.names()) {
            std::vector<Sales> bought = customers.take_sales(khmc);
            std::ranges::stable_sort(bought, std::greater(), &Sales::amount);
            for (const Sales& each : bought)
                add(row = {khmc, goods_names[each.goods], Decimal::from_stored(each.quantity),
                           Decimal::from_stored(each.amount), Decimal::from_stored(each.cost),
                           Decimal::from_stored(each.amount - each.cost)});
        }
    });
}

}  // namespace ledgerbox::books
