#pragma once

#include <deque>
#include <random>

#include "books/document.h"

namespace ledgerbox::sample {

// An imaginary wholesaler of household goods. It sells, reorders what runs low, and settles its debts.
class Shop {
public:
    // Writes catalogues of a size that suits the number of documents.
    Shop(Transaction& db, int documents);

    void trade_until(QDate last_day);

private:
    struct Goods {
        books::Line line;  // its attributes and usual purchase price
        Decimal sale_price;
        Decimal on_hand;  // in line.mdmc
        bool reordered = false;
    };
    struct Party {
        QString name;
        Decimal owed;
    };

    int pick(size_t count) { return int(random_() % count); }
    // Early entries come up more often, as best sellers and regular customers do.
    int favourite(size_t count) { return pick(1 + pick(count)); }

    void add_operators();
    void add_goods(int count);
    void add_parties(std::vector<Party>& parties, const QString& flag, int count, const QStringList& trades);

    books::Document opening(int index);
    books::Document next_document();
    books::Document sale(const QString& types, int lines);
    books::Document purchase(const QString& types, int lines);
    books::Document settlement(const QString& types, std::vector<Party>& parties);
    books::Document other_cash();
    void pay_for(books::Document& document, Party& party);

    Transaction& db_;
    const int documents_;
    std::mt19937_64 random_{2024};
    QStringList operators_;
    std::vector<Goods> goods_;
    std::vector<Party> customers_, suppliers_;
    std::deque<int> to_reorder_;
};

}  // namespace ledgerbox::sample
