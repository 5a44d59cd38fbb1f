#pragma once

#include <vector>

#include "platform/list/expression.h"

// What the operators and functions of a formula do. Only the parser uses this.
namespace ledgerbox::operations {

using Node = Expression::Node;

Node constant(Value value);
Node binary(const QString& symbol, Node left, Node right);
Node negation(Node operand);

// An empty node when there is no function of that name and number of arguments.
Node function(const QString& name, std::vector<Node> arguments, const DataStore& list);

bool is_aggregate(const QString& name);
// Level 0 is all rows.
Node aggregate(const QString& name, Node operand, int group_level, const DataStore& list);

}  // namespace ledgerbox::operations
