#pragma once

#include <functional>

#include "platform/value/value.h"

namespace ledgerbox {

class DataStore;

// Where an expression is evaluated. Row 0 has only nulls in its columns.
struct Place {
    int row = 0;
    int page = 1;
    int page_count = 1;
};

// A formula over the rows of one list, compiled once. The list must outlive it.
//
//   operators   or, and, not, = <> < <= > >=, [not] like, + - * /      (+ also joins texts)
//   operands    12.5, 'text' or "text" (a quote inside is doubled), the name of a column or total
//   functions   if, isnull, string(value [, format]), abs, round, len, trim, rgb, today, now,
//               getrow, rowcount, page, pagecount
//   over rows   sum, count, avg, min, max, cumulativesum: sum(xsje), sum(xsje for all), sum(xsje for group 1)
//
// Null spreads through operators and counts as false; aggregates skip it; division by zero gives it.
class Expression {
public:
    using Node = std::function<Value(const Place&)>;

    // Throws Failure for a formula that is malformed or names something unknown.
    Expression(const QString& formula, const DataStore& list);

    Value operator()(const Place& place) const { return root_(place); }
    Value operator()(int row) const { return root_({row}); }
    bool holds(int row) const { return root_({row}).number() != 0; }

private:
    Node root_;
};

// Any text as a literal of a formula. Typed text enters a formula in no other way.
QString quoted(const QString& text);

}  // namespace ledgerbox
