#pragma once

#include "xls/export/export_options.h"

namespace ledgerbox {
class DataWindow;
}

namespace ledgerbox::xls {

// Writes the report of a list to an .xls file, and tells the operator how it went.
// ExportOptions explains what the setters set.
class n_cst_exporter {
public:
    // 1 when the file is written. Otherwise -1, and whatever was at the path is still there.
    int of_export(DataWindow* dw, const QString& file) const;

    void of_set_grid(bool draw, const QString& first_object, const QString& last_object);
    void of_set_grid_flag(bool draw) { options_.draw_grid = draw; }
    void of_set_title_object(bool use, const QString& object);
    void of_set_group_header_mode(int mode) { options_.group_header_mode = mode; }
    void of_set_group_newpage(bool follow_groups) { options_.group_newpage = follow_groups; }
    void of_set_column_flag(bool use_lines) { options_.column_flag = use_lines; }
    void of_set_compare_text(const QString& tag) { options_.compare_text = tag; }
    // One that is not above 0 stays as it was.
    void of_set_tolerance(int vertical, int horizontal);

    // Shows the wait window, "w_tipsabc", with this text meanwhile. A blank name shows none.
    void of_set_tip(const QString& window, const QString& text);
    // Ends by offering to open the file, instead of only saying where it is.
    void of_set_open_prompt(bool ask) { open_prompt_ = ask; }

private:
    bool write(DataWindow& dw, const QString& file) const;
    void announce(const QString& file) const;

    ExportOptions options_;
    QString tip_window_, tip_text_;
    bool open_prompt_ = false;
};

// What every export button does: asks for the file, and exports with the usual options.
void export_to_chosen_file(DataWindow& dw);

}  // namespace ledgerbox::xls
