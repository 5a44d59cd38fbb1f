/*
 * Exports random, badly arranged layouts and checks that no text gets lost or doubled on the way.
 * A seeded generator makes the layouts, which go as sheets into one workbook for each set of
 * options. What is read back is reduced to the text a reader would see, and each word is then
 * counted in it.
 */
#include <QRegularExpression>
#include <random>

#include "xls/export/small_reports.h"

namespace ledgerbox::xls::test {
namespace {

constexpr int texts_per_layout = 12;

// The brackets keep the words apart in a search: "<1>" is not found inside "<11>".
QString word(int number) { return QString("<%1>").arg(number); }

// Texts and lines thrown at a page: they overlap, cross, hang over the edges and have no size at all.
Layout untidy_layout(std::mt19937& random) {
    // Gives 0 up to limit - 1, so the limit must be positive.
    const auto below = [&](int limit) { return int(random() % limit); };
    Layout layout{.kind = Layout::Kind(below(3)), .bands = {{"header", 100}, {"detail", 100}}};
    const auto band = [&] { return layout.bands[below(2)].name; };
    // The left edge runs from -20 to 379, and a width or height can be 0. A top of 99 with a
    // height of 49 reaches far below the band's 100 pixels.
    for (int number = 0; number < texts_per_layout; ++number)
        layout.objects.push_back(text(band(), word(number),
                                      {below(400) - 20, below(100), below(150), below(50)},
                                      below(2) ? "some_t" : ""));
    // Starting points lie on a coarse grid, so that lines often meet or coincide. The end is drawn
    // separately and may lie before the start or on it.
    for (int lines = below(16); lines > 0; --lines) {
        const int x = below(5) * 100, y = below(5) * 25;
        layout.objects.push_back(below(2) ? line(band(), x, y, below(450), y)
                                          : line(band(), x, y, x, below(5) * 25));
    }
    return layout;
}

// What a reader sees: of a merged range, only the first cell.
QString visible_text(ReadSheet sheet) {
    static const QRegularExpression corners(R"((\w)(\d+):(\w)(\d+))");
    for (const QString& range : sheet.merges) {
        const QRegularExpressionMatch match = corners.match(range);
        const int top = match.captured(2).toInt() - 1, left = match.captured(1)[0].unicode() - 'A';
        for (int row = top; row < match.captured(4).toInt(); ++row)
            for (int col = left; col <= match.captured(3)[0].unicode() - 'A'; ++col)
                if (row != top || col != left) sheet.cells.at(row).at(col).text.clear();
    }
    QString all;
    for (int row = 1; row <= sheet.row_count(); ++row) all += sheet.values(row).join(u'|');
    return all;
}

TEST(UntidyLayouts, LoseNoText) {
    // The fixed seed repeats the same run. The generator carries on from one set of options to the
    // next, so they get different layouts.
    std::mt19937 random(1);
    for (const ExportOptions& options :
         {ExportOptions(), ExportOptions{.use_title_object = true, .first_column = 2},
          ExportOptions{.column_flag = false}}) {
        // Owns the reports while the raw pointers in lists are in use. Growing this vector moves
        // the shared pointers but not the reports they point to.
        std::vector<std::shared_ptr<DataStore>> reports;
        std::vector<const DataStore*> lists;
        while (lists.size() < 200)
            lists.push_back(
                reports.emplace_back(report({integer_column("n", "n")}, {{1}}, untidy_layout(random))).get());
        for (const ReadSheet& sheet : exported(lists, options)) {
            const QString shown = visible_text(sheet);
            // Exactly one: 0 means that a text was lost or hidden under a merge, 2 that it was
            // written twice.
            for (int number = 0; number < texts_per_layout; ++number)
                ASSERT_EQ(shown.count(word(number)), 1)
                    << sheet.name.toStdString() << ": " << shown.toStdString();
        }
    }
}

}  // namespace
}  // namespace ledgerbox::xls::test
