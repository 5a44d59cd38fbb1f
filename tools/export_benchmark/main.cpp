// ledgerbox_export_benchmark [ROWS [FILE]]: times the export of a long grid with ten columns, a group with
// subtotals and a running sum, 65,000 rows by default. The file is kept if one is named.

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "xls/export/report_sheet.h"

namespace ledgerbox::xls {
namespace {

// Dividing the row number by this gives the customer, so rows 0 to 249 share one name and row 250
// starts the next group.
constexpr int rows_per_group = 250;
// 65,000 rows make 260 groups, hence 65,260 rows with subtotals, against the 65,536 an XLS sheet
// can hold.
constexpr int most_rows = 65000;  // with their subtotals they nearly fill a sheet

// The subtotal starts as a copy of the xsje cell, so it keeps that cell's place and look and
// differs only in name, kind, band and expression. The list must have an object named xsje, as the
// search result is used directly.
Layout grid_with_subtotals(const DataStore& list) {
    Layout layout = grid_layout(list);
    ReportObject subtotal = *std::ranges::find(layout.objects, "xsje", &ReportObject::name);
    subtotal.kind = ReportObject::Kind::Compute;
    subtotal.name = "subtotal";
    subtotal.band = "trailer.1";
    subtotal.expression = "sum(xsje for group 1)";
    layout.bands.push_back({subtotal.band, subtotal.height.constant});
    layout.objects.push_back(subtotal);
    return layout;
}

ListDefinition sales() {
    return {.title = "销售明细",
            .columns = {text_column("khmc", "客户"), text_column("bh", "单号"), day_column("rq", "日期"),
                        text_column("spmc", "商品"), text_column("bz", "备注"),
                        quantity_column("xssl", "数量"), price_column("spsj", "单价"),
                        money_column("xsje", "金额").computed("xssl * spsj").totalled(),
                        money_column("ml", "毛利").colored("if(ml < 0, rgb(200, 0, 0), 0)"),
                        money_column("lj", "累计").computed("cumulativesum(xsje for all)")},
            .groups = {{"khmc"}},
            .layout = grid_with_subtotals};
}

// The values follow the order of the columns in sales(). The computed xsje gets an empty value to
// keep its place, and the computed lj, being last, is left out. The profit runs from -5 to 44, so
// the first five rows in every fifty meet the colour condition.
void fill(DataStore& list, int rows) {
    list.fill([&](const DataStore::AddRow& add) {
        for (int row = 0; row < rows; ++row)
            add({"华东食品批发客户" + QString::number(row / rows_per_group),
                 "XS" + QString::number(1000000 + row), Moment(QDate(2024, 1, 1).addDays(row % 365)),
                 "茉莉花茶礼盒装" + QString::number(row), "送货上门备注" + QString::number(row),
                 Decimal::from_stored(5000 * (1 + row % 40)), Decimal::from_stored(12500 + row), Value(),
                 Decimal(row % 50 - 5)});
    });
}

// True only if the workbook both opens and closes well. The callback goes by the points alone, so
// 12 gives 8 whatever the text.
bool write(const DataStore& list, const QString& path) {
    n_xls_workbook workbook;
    if (workbook.of_open(path) < 0) return false;
    add_report_sheet(workbook, list, {}, [](const QString&, int points) { return points * 2 / 3; });
    return workbook.of_close() > 0;
}

int run(int rows, const QString& path) {
    DataStore list(sales());
    // Filled before the clocks start, so the times cover the export alone; the peak memory still
    // includes the list.
    fill(list, rows);

    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpu_start = std::clock();
    if (!write(list, path)) {
        std::fputs("The report could not be written.\n", stderr);
        return 1;
    }
    const long cpu_ms = 1000 * (std::clock() - cpu_start) / CLOCKS_PER_SEC;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, hence the division for MB.
    std::printf("%d rows: %lld ms, %ld ms of CPU, %ld MB at peak with the list, %lld bytes written\n", rows,
                timer.elapsed(), cpu_ms, usage.ru_maxrss / 1024, QFileInfo(path).size());
    return 0;
}

}  // namespace
}  // namespace ledgerbox::xls

int main(int argc, char** argv) {
    using ledgerbox::xls::most_rows;
    // Text that is no number becomes 0, which the range check below turns away.
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : most_rows;
    if (argc > 3 || rows < 1 || rows > most_rows) {
        std::fputs("Usage: ledgerbox_export_benchmark [ROWS [FILE]]   (1 to 65000)\n", stderr);
        return 2;
    }
    // Must outlive run(), which reads the file's size at the end. The folder then goes, with the
    // unnamed benchmark file in it.
    const QTemporaryDir folder;
    return ledgerbox::xls::run(rows,
                               argc > 2 ? QString::fromLocal8Bit(argv[2]) : folder.filePath("benchmark.xls"));
}
