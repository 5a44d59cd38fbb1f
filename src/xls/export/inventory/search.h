#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

// The work tables are kept in order of position, so the nearest thing on one side is the first or the last
// that matches. Each search gives null when nothing does.
namespace ledgerbox::xls {

auto* first_of(auto&& rows, auto matches) {
    const auto found = std::ranges::find_if(rows, matches);
    return found == std::ranges::end(rows) ? nullptr : &*found;
}

auto* last_of(auto&& rows, auto matches) { return first_of(rows | std::views::reverse, matches); }

auto* named(auto& rows, const QString& name) {
    return first_of(rows, [&](const auto& row) { return row.name == name; });
}

// Rows with equal keys keep the order that the last sort gave them.
void sort_by(auto& rows, auto key) { std::ranges::stable_sort(rows, {}, key); }

}  // namespace ledgerbox::xls
