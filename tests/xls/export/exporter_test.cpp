/*
 * Exports lists to .xls files with n_cst_exporter and reads them back with xlrd. An export that is
 * refused or fails must return -1, say why, and leave the old file, its folder, the wait window
 * and the cursor as they were. Smaller faults in a report are only announced and the export goes
 * on. The last tests use the exporter through the window w_xls and check the clock window w_timer.
 */
#include <sys/resource.h>

#include <QDir>
#include <QTest>
#include <csignal>

#include "platform/value/clock.h"
#include "support/windows/window_test.h"
#include "xls/export/n_cst_exporter.h"
#include "xls/export/small_reports.h"

namespace ledgerbox::xls::test {
namespace {

using testing::ElementsAre;

ListDefinition numbers(int columns = 1) {
    ListDefinition definition{.title = "数"};
    for (int column = 0; column < columns; ++column)
        definition.columns.push_back(integer_column("n" + QString::number(column), "n").editable());
    return definition;
}

class Exporter : public WindowTest {
protected:
    Exporter() { exporter.of_set_tip("w_tipsabc", "请稍候"); }

    void write_old_file() const {
        QFile old(path);
        ASSERT_TRUE(old.open(QFile::WriteOnly));
        old.write("old");
    }
    // The old file is written anew each time, so the overwrite question always comes before the
    // refusal. With no answer queued the desk agrees to it.
    void expect_refusal(DataWindow& list, const QString& text) {
        write_old_file();
        EXPECT_EQ(exporter.of_export(&list, path), -1);
        EXPECT_THAT(said(), ElementsAre(overwrite_question, text));
        expect_nothing_changed();
    }
    void expect_nothing_changed() const {
        // The old content is three bytes long. Hidden files are listed too, so a temporary file
        // left behind would be noticed.
        EXPECT_EQ(QFileInfo(path).size(), 3);
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("报表.xls"));
        EXPECT_FALSE(wait_window());
        EXPECT_FALSE(QApplication::overrideCursor());
    }
    static QWidget* wait_window() {
        for (QWidget* each : QApplication::topLevelWidgets())
            if (each->objectName() == "w_tipsabc" && each->isVisible()) return each;
        return nullptr;
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("报表.xls");
    const QString overwrite_question = "文件 " + path + " 已经存在,是否继续?";
    const QString success = "报表已成功导出!文件路径为：" + path;
    n_cst_exporter exporter;
};

TEST_F(Exporter, AsksBeforeReplacingAFileAndShowsTheWaitWindowMeanwhile) {
    QString wait_text;
    ListDefinition definition = numbers();
    // The layout is asked for during the export, which makes it the place to look for the wait
    // window. It may also be called at other times, so a missing window is passed over.
    definition.layout = [&](const DataStore& list) {
        if (wait_window()) wait_text = wait_window()->findChild<QLabel*>("st_1")->text();
        return grid_layout(list);
    };
    DataWindow list(definition);
    fill(list, {{7}});
    write_old_file();

    desk.answers = {Answer::No};
    EXPECT_EQ(exporter.of_export(&list, path), -1);
    EXPECT_THAT(said(), ElementsAre(overwrite_question));
    expect_nothing_changed();

    EXPECT_EQ(exporter.of_export(&list, path), 1);
    EXPECT_THAT(said(), ElementsAre(overwrite_question, success));
    EXPECT_THAT(rows_of(read_with_xlrd(path).at(0)), ElementsAre("数", "n", "7"));
    EXPECT_EQ(wait_text, "请稍候");
    EXPECT_FALSE(wait_window());
}

TEST_F(Exporter, RefusesAMissingListAndAPathThatCannotBeWritten) {
    EXPECT_EQ(exporter.of_export(nullptr, path), -1);
    EXPECT_THAT(said(), ElementsAre("数据窗口未指定或数据窗口已被关闭!"));
    DataWindow list(numbers());
    // An empty path, a folder that does not exist, and a path that is itself a folder.
    for (const QString& bad : {QString(), folder.filePath("missing/a.xls"), folder.path()}) {
        EXPECT_EQ(exporter.of_export(&list, bad), -1);
        EXPECT_EQ(said().last(), "指定的文件路径不能写入数据,请检查!");
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Exporter, FillsASheetToItsEdgesAndNoFurther) {
    DataWindow too_wide(numbers(257)), widest(numbers(256)), list(numbers());
    expect_refusal(too_wide, "报表的列数不能大于256列,生成文件失败!");
    // Title and column heading take two rows, so 65535 records need 65537. With one record less
    // the last one lands exactly on row 65536.
    fill(list, Rows(65535, {1}));
    expect_refusal(list, "报表的行数不能大于65536行,生成文件失败!");

    list.discard_row(1);
    EXPECT_EQ(exporter.of_export(&list, path), 1);
    EXPECT_EQ(read_with_xlrd(path).at(0).cell(65536, 1).number, 1);
    EXPECT_EQ(exporter.of_export(&widest, path), 1);
    EXPECT_EQ(read_with_xlrd(path).at(0).cell(2, 256).text, "n");
}

TEST_F(Exporter, AFailedPassOrAFullDiskLeavesTheOldFile) {
    ListDefinition broken = numbers();
    broken.layout = [](const DataStore&) {
        // The field names a column the list does not have, so the export breaks off while laying
        // out the detail band.
        return Layout{.bands = {{"detail", 20}}, .objects = {field("detail", "unknown", {0, 0, 100, 20})}};
    };
    DataWindow broken_list(broken), list(numbers());
    expect_refusal(broken_list, "列表中没有这一列：unknown");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{1000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the whole test program. Ignored, it
    // lets the write fail with an error that the exporter can report.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    expect_refusal(list, "无法写入文件 " + path + ",生成文件失败!");
    // The limit holds for the whole process and is lifted before the handler returns, so that no
    // later write is stopped by it.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);
}

TEST_F(Exporter, GoesOnAfterAZoomOrANestedReportThatItCannotTake) {
    Object slot = with(text("header", {}, {0, 30, 100, 20}, "dw_inner"), &Object::kind, Object::Kind::Report);
    // The nested report measures in other units than the list around it, which is what the second
    // message complains of.
    slot.report = report({}, {}, {.units = Units::Native});
    ListDefinition definition = numbers();
    definition.layout = [&](const DataStore&) {
        return Layout{.bands = {{"header", 60}},
                      .objects = {text("header", "表头", {0, 0, 100, 20}), slot},
                      .page = {.zoom = 5}};
    };
    DataWindow list(definition);
    EXPECT_EQ(exporter.of_export(&list, path), 1);
    // The two titles are joined for one comparison: the zoom message is headed Error, the nested
    // report's 错误提示.
    EXPECT_EQ(desk.messages.at(0).title + desk.messages.at(1).title, "Error错误提示");
    EXPECT_THAT(
        said(),
        ElementsAre("Print scale scale outside range: 10-400",
                    "当前报表的子数据窗口或嵌套数据窗口的计量单位不一致!\r\n\r\n对象名称：:dw_inner\r\n"
                    "报表的计量类型：1\r\n对象的计量类型：0",
                    success));
    // The zoom of 5 is below the allowed 10 and the nested report is left out, but the heading
    // still reaches the file.
    EXPECT_THAT(rows_of(read_with_xlrd(path).at(0)), ElementsAre("表头"));
}

TEST_F(Exporter, CanOfferToOpenTheFile) {
    DataWindow list(numbers());
    exporter.of_set_open_prompt(true);
    EXPECT_EQ(exporter.of_export(&list, path), 1);
    EXPECT_THAT(said(), ElementsAre("\r\n报表已成功导出到< " + path +
                                    " >!\r\n你是否需要现在就打开这个Excel文件?\r\n\r\n"));
    EXPECT_TRUE(desk.opened.empty());
    // The file now exists, so the first Yes allows replacing it and the second one opens it.
    desk.answers = {Answer::Yes, Answer::Yes};
    EXPECT_EQ(exporter.of_export(&list, path), 1);
    EXPECT_THAT(desk.opened, ElementsAre(QUrl::fromLocalFile(path)));
}

TEST_F(Exporter, TheHostWindowExportsItsList) {
    SQLCA.execute("INSERT INTO party (khmc, flag, tel) VALUES ('老王', '客户', '0571')");
    open("w_xls");
    click("w_xls.cb_1");
    // No file has been chosen yet, so the exporter gets a path that it cannot write to.
    EXPECT_THAT(said(), ElementsAre("指定的文件路径不能写入数据,请检查!"));
    desk.file_to_save = path;
    click("w_xls.cb_1");
    EXPECT_THAT(said(), ElementsAre(success));
    EXPECT_EQ(rows_of(read_with_xlrd(path).at(0)).back(), "老王|客户||0571");
    click("w_xls.cb_2");
    EXPECT_FALSE(is_open("w_xls"));
}

using Clock = WindowTest;

TEST_F(Clock, StaysOnTopAndKeepsTime) {
    EXPECT_TRUE(open("w_timer").windowFlags() & Qt::WindowStaysOnTopHint);
    const QLabel& time = control<QLabel>("w_timer.st_1");
    EXPECT_EQ(time.text(), "12:00:00");
    set_clock([] { return Moment({2024, 3, 15}, {13, 5, 9}); });
    // The wait keeps the event loop running, so the window can notice the new time by itself; the
    // label is not refreshed from here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return time.text() == "13:05:09"; }, 30'000));
}

}  // namespace
}  // namespace ledgerbox::xls::test
