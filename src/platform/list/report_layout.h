#pragma once

#include "platform/list/data_store.h"

namespace ledgerbox {

// The page of a list as it stands now: its own layout, or else its grid, with the texts that were
// set and without the objects that are hidden.
Layout report_layout(const DataStore& list);

// The visible columns as a ruled table under the title, with totals and page numbers. The objects
// are "<column>_t" for a heading, the column's name, and its total's name. A layout written by hand
// may start from this one.
Layout grid_layout(const DataStore& list);

// One band on its way to the page, with the row whose values it shows.
struct BandUse {
    const Band* band;
    int row;
};

// Group headers, details, group trailers and the summary, in reading order.
std::vector<BandUse> body_bands(const Layout& layout, const DataStore& list);

const Band* find_band(const Layout& layout, const QString& name);

double pixels_per_unit(Units units);

}  // namespace ledgerbox
