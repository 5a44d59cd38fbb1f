/*
 * Filters and sorts a list by rearranging record numbers, while the records themselves stay where
 * they are. rows_.order holds the records in sorted order and rows_.shown those on view, which
 * rows count from 1. filter and sort both hand their work to rearrange, which then resets the
 * current row and notifies.
 */
#include <algorithm>
#include <numeric>

#include "platform/list/data_store.h"
#include "platform/value/text.h"

namespace ledgerbox {
namespace {

using Rank = std::optional<Decimal>;

// A number for each row that orders as its item does. Texts are collated once each, not once a comparison.
std::vector<Rank> ranks_of(const DataStore& list, int column) {
    QHash<QString, int> text_ranks;
    if (list.columns()[column].type == Type::Text) {
        QStringList texts;
        for (int row = 1; row <= list.row_count(); ++row) {
            const QString text = list.item(row, column).text();
            // The hash first serves as a set of texts seen: exchange gives 0 for a new text and 1
            // for a repeat. Ranks then overwrite these marks, so b, a, b ends as a = 0 and b = 1.
            if (!std::exchange(text_ranks[text], 1)) texts += text;
        }
        sort_by_pinyin(texts);
        for (int rank = 0; rank < texts.size(); ++rank) text_ranks[texts[rank]] = rank;
    }
    std::vector<Rank> ranks(list.row_count());
    for (int row = 1; row <= list.row_count(); ++row) {
        const Value value = list.item(row, column);
        // A null keeps its empty rank, which compares below any number: nulls come first ascending
        // and last descending.
        if (value.is_null()) continue;
        ranks[row - 1] = value.is_numeric()    ? value.number()
                         : value.is_temporal() ? Decimal(value.moment().seconds())
                                               : Decimal(text_ranks.value(value.text()));
    }
    return ranks;
}

}  // namespace

void DataStore::filter(const QString& formula) {
    // A malformed formula throws before the assignment, so the old filter and rows stay.
    filter_ = formula.trimmed().isEmpty() ? std::nullopt : std::optional(Expression(formula, *this));
    rearrange([this] { show_matching_records(); });
}

void DataStore::sort(const QString& criteria) {
    set_sort_keys(criteria);
    rearrange([this] {
        // Taken before sort_records puts every record into rows_.shown. It keeps the filter's
        // choice without evaluating the formula again.
        std::vector<bool> was_shown(rows_.records.size());
        for (const int record : rows_.shown) was_shown[record] = true;
        sort_records();
        rows_.shown = rows_.order;
        std::erase_if(rows_.shown, [&](int record) { return !was_shown[record]; });
    });
}

void DataStore::rearrange(const std::function<void()>& change) {
    // The guard runs even when the change throws.
    const auto announce = qScopeGuard([this] {
        rows_.current = std::min(1, row_count());
        notify(Change::Rows);
    });
    change();
}

void DataStore::set_sort_keys(const QString& criteria) {
    std::vector<SortKey> keys;
    for (const QString& criterion : criteria.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = criterion.simplified().split(u' ');
        keys.push_back({column_index(words[0]), words.value(1).startsWith(u'D', Qt::CaseInsensitive)});
    }
    sort_keys_ = std::move(keys);
}

// Both of these show every record for a while, since formulas read rows by their shown number.
void DataStore::sort_records() {
    if (sort_keys_.empty()) return;
    rows_.shown = rows_.order;
    ++version_;
    std::vector<int> positions(rows_.order.size());
    std::iota(positions.begin(), positions.end(), 0);
    // The least important key goes first: a stable sort keeps the earlier order among equals, so
    // the first key, sorted last, decides.
    for (auto key = sort_keys_.rbegin(); key != sort_keys_.rend(); ++key) {
        const std::vector<Rank> ranks = ranks_of(*this, key->column);
        std::ranges::stable_sort(positions, [&](int a, int b) {
            return key->descending ? ranks[b] < ranks[a] : ranks[a] < ranks[b];
        });
    }
    std::ranges::transform(positions, rows_.order.begin(),
                           [this](int position) { return rows_.shown[position]; });
}

void DataStore::show_matching_records() {
    rows_.shown = rows_.order;
    ++version_;
    if (!filter_) return;
    std::vector<int> matching;
    // Matches are collected aside, because rows_.shown must stay full while formulas read it.
    for (int row = 1; row <= row_count(); ++row)
        if (filter_->holds(row)) matching.push_back(rows_.shown[row - 1]);
    rows_.shown = std::move(matching);
}

}  // namespace ledgerbox
