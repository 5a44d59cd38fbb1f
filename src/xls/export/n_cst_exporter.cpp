/*
 * Runs an export from the operator's side: it checks the window and the path, writes the workbook,
 * and reports the outcome in message boxes. of_export leads through these steps in order and turns
 * a refusal or a Failure into -1. The setters only store options for the next export;
 * add_report_sheet does the conversion itself.
 */
#include "xls/export/n_cst_exporter.h"

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/ui/data_window.h"
#include "platform/ui/messages.h"
#include "platform/ui/theme.h"
#include "platform/ui/wait_window.h"
#include "platform/value/failure.h"
#include "xls/export/report_sheet.h"

namespace ledgerbox::xls {
namespace {

constexpr auto notice_title = "提示";

int refuse(const QString& text) {
    message_box(notice_title, text, Icon::Stop);
    return -1;
}

// The trial leaves nothing behind, and does not touch a file that is there.
bool can_write(const QString& file) { return !file.isEmpty() && QSaveFile(file).open(QIODevice::WriteOnly); }

// Points become whole pixels at 4 to 3, so 9 points give 12 and 10 give 13. At least 1 is kept
// because Qt does not accept a pixel size of 0. The blank is measured in bold whatever the cell's
// own weight.
int blank_width(const QString& face, int points) {
    QFont font({face, chinese_face()});
    font.setPixelSize(std::max(points * 4 / 3, 1));
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(u' ');
}

}  // namespace

int n_cst_exporter::of_export(DataWindow* dw, const QString& file) const {
    if (!dw) return refuse("数据窗口未指定或数据窗口已被关闭!");
    // An empty name counts as no existing file, so it passes this question and is refused by
    // can_write.
    if (QFileInfo::exists(file) &&
        !ask(notice_title, "文件 " + file + " 已经存在,是否继续?", Icon::Question, Answer::Yes))
        return -1;
    if (!can_write(file)) return refuse("指定的文件路径不能写入数据,请检查!");
    // A text that does not fit its column has been pointed out; the item keeps its value.
    std::ignore = dw->accept_text();

    // A Failure leaves write before it is caught here, so the cursor is restored and the wait
    // window gone by the time the message shows.
    try {
        if (!write(*dw, file)) return -1;
    } catch (const Failure& failure) {
        return refuse(failure.text());
    }
    announce(file);
    return 1;
}

// False when the workbook has refused the file, and said why.
bool n_cst_exporter::write(DataWindow& dw, const QString& file) const {
    n_xls_workbook workbook(
        [](const QString& title, const QString& text) { message_box(title, text, Icon::Stop); });
    if (workbook.of_open(file) < 0) return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore_cursor = qScopeGuard(&QApplication::restoreOverrideCursor);
    std::optional<WaitWindow> wait_window;
    // The name only decides whether there is a wait window; the text is all that is passed to it.
    if (!tip_window_.trimmed().isEmpty()) wait_window.emplace(tip_text_);

    // Warnings do not stop the export. They are shown before the workbook is closed, so they are
    // seen even if closing then fails.
    for (const Warning& warning : add_report_sheet(workbook, dw, options_, blank_width))
        message_box(warning.title, warning.text);
    if (workbook.of_close() < 0) throw Failure("无法写入文件 " + file + ",生成文件失败!");
    return true;
}

void n_cst_exporter::announce(const QString& file) const {
    if (!open_prompt_) return message_box(notice_title, "报表已成功导出!文件路径为：" + file);
    // Opening is tried only after a yes, and the second message comes only if it fails. The path
    // is made absolute because a relative one would not give a complete file URL.
    if (ask(notice_title,
            "\r\n报表已成功导出到< " + file + " >!\r\n你是否需要现在就打开这个Excel文件?\r\n\r\n") &&
        !desktop().open(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())))
        message_box(notice_title, "不能运行Excel程序,请检查是否已安装Microsoft Excel软件!");
}

void n_cst_exporter::of_set_grid(bool draw, const QString& first_object, const QString& last_object) {
    options_.draw_grid = draw;
    options_.grid_first_object = first_object;
    options_.grid_last_object = last_object;
}

void n_cst_exporter::of_set_title_object(bool use, const QString& object) {
    options_.use_title_object = use;
    options_.title_object = object;
}

void n_cst_exporter::of_set_tolerance(int vertical, int horizontal) {
    if (vertical > 0) options_.v_tolerance = vertical;
    if (horizontal > 0) options_.h_tolerance = horizontal;
}

void n_cst_exporter::of_set_tip(const QString& window, const QString& text) {
    tip_window_ = window;
    tip_text_ = text;
}

void export_to_chosen_file(DataWindow& dw) {
    // The exporter asks about overwriting, and refuses the empty name of a cancelled dialog.
    const QString file = desktop().choose_file_to_save("请选择输出到文件名:", {}, "Excel Files (*.XLS)",
                                                       /*confirm_overwrite=*/false);
    // Group header mode 0 means that the sheet neither repeats nor freezes its title rows.
    n_cst_exporter exporter;
    exporter.of_set_grid(false, "", "");
    exporter.of_set_title_object(false, "");
    exporter.of_set_group_header_mode(0);
    exporter.of_set_tip("w_tipsabc", "正在生成Excel文件,请稍候.....");
    exporter.of_export(&dw, file);
}

}  // namespace ledgerbox::xls
