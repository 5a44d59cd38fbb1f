#pragma once

#include <optional>

#include "xls/writer/bytes/n_associated_ulong_srv.h"
#include "xls/writer/bytes/record.h"
#include "xls/writer/reporter.h"

namespace ledgerbox::xls {

struct PrintRanges {
    std::optional<Range> area;
    std::optional<Interval> title_rows;
    std::optional<Interval> title_columns;
};

// How a sheet is printed. Rows and columns count from 0, and margins are in inches.
class PageSetup {
public:
    // The file format's paper codes: 9, A4, to begin with; 0 leaves it to the printer.
    void of_set_paper(int paper_size = 0) { paper_size_ = paper_size; }
    // 1 portrait, 0 landscape.
    void of_set_orientation(int orientation) { portrait_ = orientation != 0; }
    void of_set_landscape() { portrait_ = false; }

    // Of these two, the later call decides. 0 pages means as many as it takes.
    int of_set_print_scale(int percent);
    void of_fit_to_pages(int across, int down);

    void of_set_margin_left(double inches) { margin_left_ = inches; }
    void of_set_margin_right(double inches) { margin_right_ = inches; }
    void of_set_margin_top(double inches) { margin_top_ = inches; }
    void of_set_margin_bottom(double inches) { margin_bottom_ = inches; }
    void of_set_margins_lr(double inches) { margin_left_ = margin_right_ = inches; }
    void of_set_margins_tb(double inches) { margin_top_ = margin_bottom_ = inches; }
    void of_set_margins(double inches) {
        margin_left_ = margin_right_ = margin_top_ = margin_bottom_ = inches;
    }

    void of_set_hcenter(bool centred) { hcenter_ = centred; }
    void of_set_vcenter(bool centred) { vcenter_ = centred; }
    void of_center_horizontally() { hcenter_ = true; }
    void of_center_vertically() { vcenter_ = true; }

    // At most 254 characters, with the reader's own codes such as "&P" for the page number.
    int of_set_header(const QString& text, double margin = 0.5) {
        return set(header_, {text, margin}, "Header");
    }
    int of_set_footer(const QString& text, double margin = 0.5) {
        return set(footer_, {text, margin}, "Footer");
    }

    // 0 hides none, 1 those on paper (as at first), anything else those on screen too.
    void of_hide_gridlines(int option);
    void of_print_row_col_headers(bool print) { print_headers_ = print; }

    int of_set_print_area(int first_row, int first_col, int last_row, int last_col);
    // What is repeated on every page.
    int of_repeat_rows(int first_row, int last_row);
    int of_repeat_columns(int first_col, int last_col);
    const PrintRanges& print_ranges() const { return print_ranges_; }

    // Starts a new page at this row or column. The file holds the first 1,026 breaks.
    int of_add_hbreak(int row);
    int of_add_vbreak(int col);

protected:
    explicit PageSetup(const Reporter& reporter) : reporter_(reporter) {}

    bool shows_gridlines() const { return screen_gridlines_; }
    // PRINTHEADERS to SETUP.
    void store_print_options(n_xls_data& out) const;
    // The margins, centring, footer and header.
    void store_page_frame(n_xls_data& out) const;

private:
    struct Caption {
        QString text;
        double margin = 0.5;
    };

    int set(Caption& caption, const Caption& wanted, const QString& kind);
    Record setup_record() const;

    const Reporter& reporter_;
    int paper_size_ = 9;
    bool portrait_ = true;
    int print_scale_ = 100;
    bool fit_page_ = false;
    int fit_width_ = 1, fit_height_ = 1;
    double margin_left_ = 0.75, margin_right_ = 0.75, margin_top_ = 1, margin_bottom_ = 1;
    bool hcenter_ = false, vcenter_ = false;
    Caption header_, footer_;
    bool print_gridlines_ = false, screen_gridlines_ = true;
    bool print_headers_ = false;
    PrintRanges print_ranges_;
    n_associated_ulong_srv hbreaks_, vbreaks_;
};

}  // namespace ledgerbox::xls
