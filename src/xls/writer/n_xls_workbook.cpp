/*
 * Collects sheets, formats, texts and colours in memory, and writes them as one file when the
 * workbook is closed. of_open() only prepares the storage; of_close() has each sheet stored in a
 * buffer of its own, builds the globals from what the sheets used, writes globals and sheets in
 * that order, and commits. storage_ is set while the file is open, and close_result_ once it has
 * been closed, so together they tell how far the workbook has come.
 */
#include "xls/writer/n_xls_workbook.h"

#include "platform/storage/compound_file.h"
#include "xls/writer/book/defined_names.h"

namespace ledgerbox::xls {
namespace {

constexpr int max_sheet_name_length = 31;

// The offset is where the sheet's first record starts. The name's length fits its byte because
// of_add_worksheet() takes no more than 31 characters.
Record boundsheet(const QString& name, qint64 offset) {
    constexpr int visible_worksheet = 0;
    return Record(RecordId::boundsheet).u32(offset).u16(visible_worksheet).u8(name.size()).characters(name);
}

Record window1(int active_sheet, int first_sheet, qsizetype selected_count) {
    constexpr int width = 9660, height = 5490, scroll_bars_and_tabs = 0x0038, tab_bar_share = 600;
    return Record(RecordId::window1)
        .u16(0, 0, width, height, scroll_bars_and_tabs, active_sheet, first_sheet, selected_count,
             tab_bar_share);
}

// What has a meaning in a reference to a sheet cannot stand in its name.
bool is_sheet_name(QStringView name) {
    const auto is_forbidden = [](QChar c) {
        return c.isNull() || c == u'\x03' || QStringView(u"[]:*?/\\").contains(c);
    };
    // An apostrophe is refused only at the ends, where it would be taken for a quotation mark:
    // "Q1's" passes, "'Q1" does not.
    return !name.startsWith(u'\'') && !name.endsWith(u'\'') && std::ranges::none_of(name, is_forbidden);
}

// Takes ASCII digits only, where QChar::isDigit() would accept those of other scripts. An empty
// text is not digits.
bool all_digits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

n_xls_workbook::n_xls_workbook(Reporter::Show show_message) : reporter_(std::move(show_message)) {}

n_xls_workbook::~n_xls_workbook() = default;

int n_xls_workbook::of_open(const QString& file_name) {
    if (file_name.isEmpty()) return reporter_.refuse("必须指定文件名称!", "提示");
    // close_result_ stays set even after a failed close, so a workbook cannot be opened a second
    // time.
    if (storage_ || close_result_) return reporter_.refuse("当前文件还没有被保存!", "提示");
    auto storage = std::make_unique<CompoundFile>(file_name, "Workbook");
    if (!storage->open()) return reporter_.refuse("可能其它程序正在打开该文件!\r\n打开文件失败!", "提示");
    // Kept only once it is open, so that after a failure of_open() may be tried again.
    storage_ = std::move(storage);
    return 1;
}

int n_xls_workbook::of_close() {
    if (storage_) {
        // The result is kept and the storage dropped even on failure; a second call then finds no
        // storage and repeats the answer.
        close_result_ = of_store_workbook();
        storage_.reset();
    }
    return close_result_.value_or(1);
}

// The index given to the sheet is its place in worksheets_, which of_activate() later records. The
// sheets are held by pointer, so the one returned stays good when the vector grows.
n_xls_worksheet* n_xls_workbook::of_add_worksheet(const QString& name) {
    const int index = int(worksheets_.size());
    // An empty name passes this test as well, with 0 blanks in 0 characters. The duplicate check
    // uses the chosen name, so it covers default names too.
    const QString chosen = name.count(u' ') == name.size() ? "Sheet" + QString::number(index + 1) : name;
    const auto is_namesake = [&](const auto& sheet) {
        return sheet->of_get_name().compare(chosen, Qt::CaseInsensitive) == 0;
    };

    if (name.size() > max_sheet_name_length)
        reporter_.refuse("Length of Worksheet name must be less then 31 symbols");
    else if (!is_sheet_name(name))
        reporter_.refuse("Invalid worksheet name");
    else if (std::ranges::any_of(worksheets_, is_namesake))
        reporter_.refuse("Duplicate worksheet name");
    else
        return worksheets_.emplace_back(new n_xls_worksheet(*this, chosen, index)).get();
    return nullptr;
}

std::optional<int> n_xls_workbook::of_find_format(const n_xls_format& format) const {
    const int position = format_registry_.of_find_key(format);
    return position > 0 ? std::optional(position) : std::nullopt;
}

int n_xls_workbook::of_find_xf_index(const n_xls_format& format) const {
    // The default format has position 1, so an unregistered format gives 1 + 14 = 15.
    return of_find_format(format).value_or(1) + n_xls_formats::xf_offset;
}

int n_xls_workbook::of_set_custom_color(int index, int red, int green, int blue) {
    if (index < Palette::first_index || index > Palette::last_index)
        return reporter_.refuse("Color index outside range: 8 <= index <= 63");
    if (std::min({red, green, blue}) < 0 || std::max({red, green, blue}) > 255)
        return reporter_.refuse("Color component outside range: 0 <= color <= 255");
    // Both checks come first, so a refused call leaves the palette alone.
    palette_.set(index, {red, green, blue});
    return index;
}

bool n_xls_workbook::of_is_digits(QStringView text) { return all_digits(text.trimmed()); }

bool n_xls_workbook::of_is_digits2(QStringView text) {
    // The test for a final 0 also makes sure that there is a character to slice off. "A10" passes;
    // "A15" does not, nor does "0", which has nothing left after its first character.
    return text.trimmed().endsWith(u'0') && all_digits(text.trimmed().sliced(1));
}

int n_xls_workbook::of_store_workbook() {
    if (worksheets_.empty()) of_add_worksheet();
    // of_activate() selects any other sheet that becomes active; the first is active by default
    // and may not have been selected yet.
    if (active_sheet_ == 0) worksheets_.front()->of_select();

    // The sheets come last in the file but are stored first: the globals list the formats and texts that
    // their cells use, and say where each of them starts.
    std::vector<n_xls_data> sheets;
    for (const auto& sheet : worksheets_) sheet->of_store_sheet(sheets.emplace_back());
    // Checked when all the sheets are stored, but before anything goes to the storage.
    if (!format_registry_.fits_the_file()) return -1;

    n_xls_data globals;
    store_globals(globals);
    store_directory(globals, sheets);

    // The order must be the one that store_directory() counted on: the globals, then the sheets by
    // index. A return before commit() leaves the path untouched.
    if (globals.of_write_to(*storage_) < 0) return -1;
    for (n_xls_data& sheet : sheets)
        if (sheet.of_write_to(*storage_) < 0) return -1;
    return storage_->commit() ? 1 : -1;
}

void n_xls_workbook::store_globals(n_xls_data& out) {
    constexpr int utf16 = 1200, dates_from_1900 = 0;
    const auto selected_count = std::ranges::count_if(worksheets_, &n_xls_worksheet::is_selected);

    of_store_bof(out, Substream::globals);
    out << Record(RecordId::codepage).u16(utf16) << window1(active_sheet_, first_sheet_, selected_count)
        << Record(RecordId::datemode).u16(dates_from_1900);
    format_registry_.store(out);
    out << palette_.record();
    string_table_.of_store_sst(out);
}

// The end of the globals: where each sheet starts, then the names that refer to sheets.
void n_xls_workbook::store_directory(n_xls_data& out, const std::vector<n_xls_data>& sheets) const {
    std::vector<PrintRanges> print_ranges;
    for (const auto& sheet : worksheets_) print_ranges.push_back(sheet->print_ranges());

    // The offset is that of the first sheet, and each further one starts where the one before it
    // ends. EOF is included, so nothing may be added to the globals afterwards.
    const auto store = [&](n_xls_data& to, qint64 offset) {
        for (size_t i = 0; i < sheets.size(); ++i) {
            to << boundsheet(worksheets_[i]->of_get_name(), offset);
            offset += sheets[i].size();
        }
        of_store_externs(to, int(sheets.size()));
        of_store_names(to, print_ranges);
        to << Record(RecordId::eof);
    };
    // The first sheet starts where these records end, which a trial run tells.
    n_xls_data trial;
    // Offsets have a fixed width, so a run with 0 is as long as the real one. With 1000 bytes of
    // globals so far and a trial of 200, the first sheet starts at 1200; if it has 500 bytes, the
    // second starts at 1700.
    store(trial, 0);
    store(out, out.size() + trial.size());
}

}  // namespace ledgerbox::xls
