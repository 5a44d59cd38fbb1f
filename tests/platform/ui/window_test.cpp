/*
 * Checks what windows have in common: replacing an open subject, centring, reporting changes,
 * failing, waiting, previewing and giving the keyboard back. NoteWindow supplies a text field, a
 * question before closing and a button whose database work fails. Most tests use a scripted
 * desktop and read its messages with said(); the last one opens real dialogs, which block, so
 * timers queued beforehand have to close them.
 */
#include <QClipboard>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

#include "platform/ui/print_preview.h"
#include "platform/ui/wait_window.h"
#include "support/windows/window_test.h"

namespace ledgerbox {
namespace {

QStringList events;

bool is_waiting() {
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](QWidget* each) {
        return each->objectName() == "w_tipsabc" && each->isVisible();
    });
}

class NoteWindow : public Window {
public:
    explicit NoteWindow(const QString& name) : Window(name, "试验", Kind::Page) {
        body().addWidget(&sle_1);
        sle_1.on_modified([](bool by_enter) { events += by_enter ? "enter" : "left"; });
        add_button("cb_fail", "失败(&F)", "", [] {
            const WaitWindow wait("正在统计,请稍候.....");
            // The second statement throws before any commit, so leaving the handler undoes the
            // insert and then removes the wait window, in reverse order of declaration.
            UnitOfWork unit(SQLCA);
            SQLCA.execute("INSERT INTO party (khmc) VALUES ('甲')");
            SQLCA.execute("SELECT * FROM nowhere");
        });
    }

private:
    void open() override {
        if (parameter() == "broken") throw Failure("坏了");
        if (parameter() == "empty") close();
    }
    // An empty field closes without a question; otherwise the answer decides, and No keeps the
    // window.
    bool close_query() override { return sle_1.text().isEmpty() || ask("", "放弃?"); }

    // Initialised before the constructor body runs, which already places the field and sets its
    // handler.
    LineEdit& sle_1 = make<LineEdit>("sle_1");
};

const WindowClass<NoteWindow> w_note("w_note");

TEST_F(WindowTest, ANewSubjectReplacesTheOpenWindowOnlyIfItAgrees) {
    Window* first = &open("w_note", "a");
    type("unsaved");
    // The same subject gives back the open window and asks nothing, so the two answers below serve
    // the two attempts to open "b".
    EXPECT_EQ(&open("w_note", "a"), first);
    desk.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(open("w_note", "b").parameter(), "a");
    EXPECT_EQ(open("w_note", "b").parameter(), "b");
    EXPECT_EQ(said(), lines("放弃?", "放弃?"));

    // A window that closes itself while opening yields null, while one that fails passes its
    // exception on. Neither stays open.
    EXPECT_EQ(open_window("w_note", "empty"), nullptr);
    EXPECT_THROW(open_window("w_note", "broken"), Failure);
    EXPECT_TRUE(open_windows().empty());
}

TEST_F(WindowTest, CentringTruncatesTowardZeroAndNeverShrinks) {
    QWidget window(nullptr, Qt::Window);
    const QRect screen = window.screen()->geometry();
    // How much smaller than the screen the window is, and where its edge then lies.
    const std::pair<int, int> cases[] = {{600, 300}, {599, 299}, {0, 0}, {-201, -100}};
    for (const auto& [spare, edge] : cases) {
        window.resize(screen.width() - spare, screen.height() - spare);
        f_windowcenter(window);
        EXPECT_EQ(window.pos() - screen.topLeft(), QPoint(edge, edge)) << spare;
        EXPECT_EQ(window.size(), screen.size() - QSize(spare, spare));
    }
}

TEST_F(WindowTest, ModifiedFiresOncePerChangeAndKnowsEnter) {
    open("w_note");
    events.clear();
    type("a\n\n\t\t");
    type("b\t");
    control<LineEdit>("w_note.sle_1").setText("by the program");
    type("\t\n");
    // The first Enter and the Tab after "b" report a change. The second Enter, passing through
    // unchanged text and the text set by the program report nothing.
    EXPECT_EQ(events, lines("enter", "left"));
}

// The limit cuts a pasted emoji whole, and what is left is still the operator's change.
TEST_F(WindowTest, AChangeCutAtTheLimitIsStillModified) {
    open("w_note");
    events.clear();
    // The emoji takes two UTF-16 units, so the text has 2001. Cutting off only the last unit would
    // leave half a character behind.
    QApplication::clipboard()->setText(QString(1999, u'a') + "😀");
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Return);
    EXPECT_EQ(control<LineEdit>("w_note.sle_1").text(), QString(1999, u'a'));
    EXPECT_EQ(events, lines("enter"));
}

TEST_F(WindowTest, AFailureRollsBackAndShowsOneMessage) {
    open("w_note");
    press(Qt::Key_F, Qt::AltModifier);
    // The events have to run until the message arrives. The size is then asserted because front()
    // on an empty list is undefined.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.messages.empty(); }));
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages.front().detail, "no such table: nowhere");
    EXPECT_EQ(said(), lines("数据库出错，操作未完成。"));
    EXPECT_EQ(stored("SELECT khmc FROM party"), lines());
    EXPECT_FALSE(is_waiting());
}

TEST_F(WindowTest, TheWaitWindowDropsInputButCoversNoQuestion) {
    struct Watcher : ScriptedDesktop {
        // Answers No if the wait window is visible when a question comes, so a true result from
        // ask() proves that it was hidden.
        Answer show(const Message&) override { return is_waiting() ? Answer::No : Answer::Yes; }
    } watcher;
    open("w_note");
    {
        const WaitWindow wait;
        type("x");
        EXPECT_TRUE(ask("", "?"));
        EXPECT_TRUE(is_waiting());
    }
    // The "x" typed during the wait must be lost and not delivered late, so the field ends up with
    // "y" alone.
    type("y");
    EXPECT_EQ(control<LineEdit>("w_note.sle_1").text(), "y");
}

TEST_F(WindowTest, ThePreviewSavesAPdfOrSaysWhyNot) {
    const DataStore empty({.title = "空表", .columns = {text_column("spmc", "商品名称")}});
    const Pages pages(empty);
    PrintPreview preview(pages, nullptr);
    // The first path lies in a folder that does not exist, so writing fails; the same preview must
    // then still save to the second.
    for (const QString& path : {file("no/such/folder.pdf"), desk.pdf_file}) {
        desk.file_to_save = path;
        preview.findChild<QPushButton*>("cb_pdf")->click();
    }
    const QStringList texts = said();
    EXPECT_TRUE(texts[0].startsWith("无法写入") && texts[1].startsWith("文件已保存"));
    EXPECT_TRUE(printed().contains("空表"));
}

// Closes the first visible dialog of that class, once the event loop runs.
template <class DialogClass>
void close_soon() {
    QTimer::singleShot(0, [] {
        for (QWidget* each : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<DialogClass*>(each); dialog && dialog->isVisible())
                return dialog->reject();
    });
}

TEST_F(WindowTest, TheKeyboardComesBackFromEveryDialogOfTheDesktop) {
    Window& note = open("w_note");
    // The window system activates windows in its own time. Without this wait the last check could
    // not show that the keyboard came back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&note));
    const DataStore empty({.title = "空表", .columns = {text_column("spmc", "商品名称")}});
    const Pages pages(empty);
    Desktop real;
    // A question, and at once the preview, as "print the chosen document?" does.
    close_soon<QMessageBox>();
    real.show({.title = "提示", .text = "打印?", .buttons = Buttons::YesNo});
    QTimer::singleShot(0, [] {
        // Queued before the click, since the print dialog blocks inside it and needs something to
        // close it.
        close_soon<QPrintDialog>();
        for (QWidget* each : QApplication::topLevelWidgets())
            if (auto* preview = dynamic_cast<PrintPreview*>(each); preview && preview->isVisible()) {
                preview->findChild<QPushButton*>("cb_print")->click();
                // The preview must be active again after the print dialog. Rejecting it then lets
                // real.preview() return, and the note window has to follow.
                EXPECT_TRUE(QTest::qWaitForWindowActive(preview, 500));
                preview->reject();
            }
    });
    real.preview(pages);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&note, 500));
}

}  // namespace
}  // namespace ledgerbox
