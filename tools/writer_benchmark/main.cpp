// ledgerbox_writer_benchmark [ROWS]: times the writing of a sheet like a long report, 65,000 rows by default.

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringBuilder>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "xls/writer/n_xls_workbook.h"

namespace ledgerbox::xls {
namespace {

constexpr int columns = 10;

// Three texts that no other row has, a date and six amounts.
void fill_value(n_xls_cell& cell, int row, int col) {
    static const QString labels[] = {"华东食品批发客户", "茉莉花茶礼盒装", "送货上门备注"};
    if (col <= 3) {
        // At 65,000 rows this makes 195,000 different texts, so hardly any work is saved by
        // repeated ones.
        cell.value_text = labels[col - 1] % QString::number(row);
    } else if (col == 4) {
        cell.type_letter = TypeLetter::D;
        // Days run from 10 to 29, so they have two digits and exist in March: row 65 gives 10 + 5,
        // that is 2024-03-15.
        cell.value_text = QLatin1String("2024-03-") % QString::number(10 + row % 20);
    } else {
        // Row 2, column 5 gives 10.25. The quarter keeps the amounts from being whole numbers.
        cell.value_number = row * col + 0.25;
    }
}

// As an export does it: a column's format first, and the grid's borders added to each cell afterwards.
void fill_sheet(n_xls_workbook& workbook, int rows) {
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    // The three formats are made once, outside the loop, and then assigned to cell after cell.
    const SharedFormat text = workbook.share({});
    const SharedFormat date = workbook.share({.num_format = "yyyy-mm-dd"});
    const SharedFormat money = workbook.share({.num_format = "#,##0.00", .h_align = 3});

    for (int row = 1; row <= rows; ++row) {
        // Rows count from 0 here, but from 1 in of_get_cell().
        sheet.of_set_row(row - 1, 18);
        for (int col = 1; col <= columns; ++col) {
            n_xls_cell& cell = *sheet.of_get_cell(row, col);
            fill_value(cell, row, col);
            cell.cell_format = col <= 3 ? text : col == 4 ? date : money;
            // Runs once for each cell, 650,000 times at 65,000 rows, so its cost is a real part of
            // the result.
            cell.cell_format.edit([](n_xls_format& format) { format.of_set_border(1); });
        }
    }
}

bool write(const QString& path, int rows) {
    n_xls_workbook workbook;
    if (workbook.of_open(path) < 0) return false;
    fill_sheet(workbook, rows);
    // Closing counts as success only above 0, whereas opening fails only below 0.
    return workbook.of_close() > 0;
}

}  // namespace
}  // namespace ledgerbox::xls

int main(int argc, char** argv) {
    // toInt() gives 0 for text that is no number, and the range check then rejects it.
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 65000;
    if (argc > 2 || rows < 1 || rows > ledgerbox::xls::max_rows) {
        std::fputs("Usage: ledgerbox_writer_benchmark [ROWS]   (1 to 65536)\n", stderr);
        return 2;
    }
    // Lives until the end of main(), so the file is still there when its size is read, and is
    // removed afterwards.
    const QTemporaryDir folder;
    const QString path = folder.filePath("benchmark.xls");

    QElapsedTimer timer;
    timer.start();
    // Processor time is taken beside the elapsed time; a large gap between them points to waiting,
    // for example on the disk.
    const std::clock_t cpu_start = std::clock();
    if (!folder.isValid() || !ledgerbox::xls::write(path, rows)) {
        std::fputs("The workbook could not be written.\n", stderr);
        return 1;
    }
    // Multiplied before dividing, to keep the milliseconds: 1,234,567 ticks at 1,000,000 a second
    // give 1234.
    const long cpu_ms = 1000 * (std::clock() - cpu_start) / CLOCKS_PER_SEC;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the division for megabytes. It is the peak of the
    // whole process, not of the writer alone.
    std::printf("%d rows: %lld ms, %ld ms of CPU, %ld MB at peak, %lld bytes written\n", rows,
                timer.elapsed(), cpu_ms, usage.ru_maxrss / 1024, QFileInfo(path).size());
}
