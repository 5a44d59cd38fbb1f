#pragma once

#include <memory>
#include <optional>

#include "xls/writer/book/n_cst_sst.h"
#include "xls/writer/book/n_xls_formats.h"
#include "xls/writer/book/palette.h"
#include "xls/writer/n_xls_worksheet.h"

namespace ledgerbox::xls {

// Builds an Excel 97-2003 workbook in memory and writes it as one file:
//
//     n_xls_workbook workbook(show_message);
//     if (workbook.of_open(path) < 0) return -1;
//     workbook.of_add_worksheet()->of_get_cell(1, 1)->value_text = "客户";
//     return workbook.of_close();
//
// Throughout the writer, a call that can be refused returns 1, or else -1 or null after a message.
class n_xls_workbook {
public:
    explicit n_xls_workbook(Reporter::Show show_message = {});
    ~n_xls_workbook();

    // Makes sure that the file can be written. Nothing at the path changes before of_close() succeeds, so
    // destroying the workbook abandons it. A workbook writes one file.
    int of_open(const QString& file_name);
    // Writes the file whole and returns 1, or leaves the path as it was and returns -1, with no message.
    // Calling it again writes nothing and gives the same answer.
    [[nodiscard]] int of_close();

    // Without a name the sheet is "Sheet" and its number. The workbook owns it.
    n_xls_worksheet* of_add_worksheet(const QString& name = {});

    // A format to assign to many cells at no cost.
    SharedFormat share(const n_xls_format& format) { return format_pool_.share(format); }

    // Gives the format a record even if no cell uses it. Positions count from 1; the XF index is 14 more.
    int of_add_format(const n_xls_format& format) { return format_registry_.of_add_format(format); }
    // The position of a registered format.
    std::optional<int> of_find_format(const n_xls_format& format) const;
    // The XF index of a registered format, or else the default format's.
    int of_find_xf_index(const n_xls_format& format) const;

    // The text's index in the shared string table, to which it is added.
    quint32 of_sst_index(const QString& text) { return string_table_.of_add_string(text); }

    // Sets palette entry 8 to 63, and returns its index.
    int of_set_custom_color(int index, int red, int green, int blue);
    void of_set_default_palette() { palette_ = {}; }
    const Palette& palette() const { return palette_; }

    // Whether the text, without blanks around it, is all digits.
    static bool of_is_digits(QStringView text);
    // Whether it is any one character followed by digits that end in 0.
    static bool of_is_digits2(QStringView text);

private:
    friend n_xls_worksheet;

    int of_store_workbook();
    void store_globals(n_xls_data& out);
    void store_directory(n_xls_data& out, const std::vector<n_xls_data>& sheets) const;

    Reporter reporter_;
    n_xls_formats format_registry_;
    FormatPool format_pool_{format_registry_};
    n_cst_sst string_table_;
    Palette palette_;
    std::vector<std::unique_ptr<n_xls_worksheet>> worksheets_;
    int active_sheet_ = 0;
    int first_sheet_ = 0;
    std::unique_ptr<CompoundFile> storage_;
    std::optional<int> close_result_;
};

}  // namespace ledgerbox::xls
