/*
 * Plays mouse and keyboard steps on a uo_xpbutton in a shown window and reads the result from its
 * painted pixels and the clicks it sends. Skins are fed with generated strips whose colours encode
 * frame and position, so a single pixel tells which part of the strip was drawn. Tables of cases
 * share one button: reset() brings it back to rest before each, play() runs the steps, and
 * painted() or take_clicks() gives the outcome.
 */
#include "system/widgets/xpbutton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include "support/windows/pointer.h"
#include "system/widgets/button_pictures.h"

namespace ledgerbox {
namespace {

constexpr QPoint inside{10, 10};
constexpr QPoint outside{200, 10};
// Its red of 250 is no frame number, so a telltale skin and the bare face cannot be confused.
const QColor face{250, 0, 250};

class SkinnedButton : public testing::Test {
protected:
    void SetUp() override {
        // Skins and pictures are named by relative paths, so each test gets a directory of its own
        // for them.
        QDir::setCurrent(folder.path());
        QDir().mkdir("bmp");
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks_; });
        QFont crisp = button.font();
        // Smoothed letters would have mixed colours, and area_of is asked for exact black and
        // white.
        crisp.setStyleStrategy(QFont::NoAntialias);
        button.setFont(crisp);
        button.setFixedSize(75, 23);
        field.move(0, 60);
        window.resize(300, 120);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field.setFocus();
    }
    // The working directory belongs to the whole process and has to leave the folder before the
    // folder is removed.
    void TearDown() override { QDir::setCurrent(first_directory_); }

    // Plays steps such as "in press out release" through the window, as an operator would.
    void play(const QString& steps) {
        const auto mouse = [this](QTest::MouseAction action) {
            QTest::mouseEvent(action, window.windowHandle(), Qt::LeftButton, {},
                              button.mapTo(&window, pointer_));
        };
        const auto move = [this](QPoint to) {
            // Records the place as well, since mouse() presses and releases wherever the pointer
            // was last moved.
            QTest::mouseMove(window.windowHandle(), button.mapTo(&window, pointer_ = to));
        };
        const auto key = [this](QTest::KeyAction action, Qt::Key key) {
            QTest::sendKeyEvent(action, window.windowHandle(), key, key == Qt::Key_Space ? " " : "", {});
        };
        const std::map<QString, std::function<void()>> actions = {
            {"in", [&] { move(inside); }},
            {"nudge", [&] { move(pointer_ + QPoint(1, 0)); }},
            {"out", [&] { move(outside); }},
            {"to-bottom",
             [&] {
                 // One below the last row, 22: the test of clicks expects a release here to count,
                 // but not one at x = 75, one past the last column.
                 move({10, 23});
             }},
            {"to-right",
             [&] {
                 move({75, 10});
             }},
            {"press", [&] { mouse(QTest::MousePress); }},
            {"release", [&] { mouse(QTest::MouseRelease); }},
            {"double-click", [&] { mouse(QTest::MouseDClick); }},
            {"right-click",
             [&] {
                 QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, button.mapTo(&window, inside));
             }},
            {"space-down", [&] { key(QTest::Press, Qt::Key_Space); }},
            {"space-up", [&] { key(QTest::Release, Qt::Key_Space); }},
            {"space-repeat", [&] { repeat_space(); }},
            {"enter", [&] { key(QTest::Click, Qt::Key_Return); }},
            {"enter-down", [&] { key(QTest::Press, Qt::Key_Enter); }},
            {"right", [&] { key(QTest::Click, Qt::Key_Right); }},
            {"letter", [&] { key(QTest::Click, Qt::Key_A); }},
            {"focus", [&] { button.setFocus(); }},
            {"unfocus", [&] { field.setFocus(); }},
            {"default", [&] { button.setDefault(true); }},
            {"disable", [&] { button.setEnabled(false); }},
            {"latch", [&] { button.of_set_checked(true); }},
        };
        // at() throws on a step that is not in the table, so a misspelt one fails the test.
        for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) actions.at(step)();
    }

    void reset() {
        button.setEnabled(true);
        button.setDefault(false);
        button.of_set_checked(false);
        // A press and a release end whatever the case before left held down. The press may take
        // the focus and cause a click, so both are cleared afterwards.
        play("unfocus press release out unfocus");
        take_clicks();
    }

    int take_clicks() {
        // Clicks are delivered after the release has been handled, so they have to be let through
        // before counting.
        QApplication::processEvents();
        return std::exchange(clicks_, 0);
    }

    QImage painted() { return button.grab().toImage(); }

    void use_skin(int number) {
        button.ii_skin = number;
        button.of_set_skin();
    }

    // Gives a skin a file in which each pixel tells where it lies: red is the frame, green x, blue y.
    void use_telltale_skin(int number) {
        const Skin& skin = *find_skin(number);
        QImage strip(skin.strip_size(), QImage::Format_RGB32);
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                // In frames 40 wide, x = 45 gives red 1 and green 5.
                strip.setPixel(x, y, qRgb(x / skin.frame.width(), x % skin.frame.width(), y));
            }
        }
        ASSERT_TRUE(strip.save(QString(skin.name).replace('\\', '/')));
        use_skin(number);
    }

    // A red square inside a margin of one pixel in white, the mask colour.
    void use_picture(int size) {
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(1, 1, size - 2, size - 2, Qt::red);
        ASSERT_TRUE(picture.save("bmp/LOGO.BMP"));
        button.is_picture = "bmp\\LOGO.BMP";
        button.ii_picturesize = size;
        use_skin(skins::none);
    }
    QPoint picture_place() { return area_of(painted(), Qt::red).topLeft() - QPoint(1, 1); }

    QTemporaryDir folder;
    // Declared before its children, so that they are destroyed first and the window does not
    // delete them.
    QWidget window;
    uo_xpbutton button{"", [](uo_xpbutton& self) { self.il_facecolor = face; }, &window};
    QLineEdit field{&window};

private:
    void repeat_space() {
        // A key held down repeats as pairs of release and press, marked by the last argument; such
        // a release must not click.
        for (const auto type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, Qt::Key_Space, {}, " ", true);
            QApplication::sendEvent(&button, &event);
        }
    }

    const QString first_directory_ = QDir::currentPath();
    QPoint pointer_ = inside;  // where the pointer is, in the button
    int clicks_ = 0;
};

TEST_F(SkinnedButton, ClicksWhenAPressIsReleased) {
    // The mouse clicks when released inside, Space when released with the focus kept; losing the
    // focus drops the press. A double click counts as two.
    const std::pair<const char*, int> cases[] = {
        {"in press release", 1},
        {"in press release press release", 2},
        {"in double-click", 2},
        {"in press out release", 0},
        {"in press release press out release", 1},
        {"in press out in release", 1},
        {"in press to-bottom release", 1},
        {"in press to-right release", 0},
        {"in right-click", 0},
        {"disable in press release", 0},
        {"focus space-down space-repeat space-repeat space-up", 1},
        {"focus enter", 1},
        {"focus letter", 0},
        {"focus space-down letter space-up", 1},
        {"focus space-down right space-up", 1},
        {"focus space-down enter-down space-up", 1},
        {"in press letter release", 1},
        {"focus space-down unfocus focus letter", 0},
    };
    for (const auto& [steps, clicks] : cases) {
        reset();
        play(steps);
        EXPECT_EQ(take_clicks(), clicks) << steps;
    }
}

TEST_F(SkinnedButton, TakesTheFocusAndClicksOnlyAfterTheReleaseHasEnded) {
    use_telltale_skin(5);
    std::optional<int> frame_seen;
    QObject::connect(&button, &QPushButton::clicked, [&] { frame_seen = qRed(painted().pixel(inside)); });
    play("in press");
    EXPECT_TRUE(button.hasFocus());
    // Straight to the button, so that nothing else runs before the release has been handled.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, inside);
    // The release has returned, but the click waits for the events that take_clicks() runs.
    EXPECT_FALSE(frame_seen);
    EXPECT_EQ(take_clicks(), 1);
    EXPECT_EQ(frame_seen, frames::normal) << "at rest by the time it clicks";
}

TEST_F(SkinnedButton, ShowsTheFrameOfItsState) {
    const int plain = face.red();
    // After a click skin 5 rests at frame 0 even with the pointer inside, and only a further move
    // brings frame 3. Skin 11 shows the plain face at rest and when disabled; of the two, it alone
    // answers to the latch, with frame 2.
    const struct {
        int skin;
        const char* steps;
        int frame;
    } cases[] = {
        {5, "", 0},
        {5, "default", 4},
        {5, "default in", 3},
        {5, "default in press", 1},
        {5, "in", 3},
        {5, "in out", 0},
        {5, "in press release", 0},
        {5, "in press release nudge", 3},
        {5, "focus space-down", 1},
        {5, "focus enter-down", 1},
        {5, "in focus space-down space-up", 0},
        {5, "in press out", 0},
        {5, "default in disable", 2},
        {5, "latch", 0},
        {11, "default", plain},
        {11, "in", 0},
        {11, "in press", 1},
        {11, "latch in press", 2},
        {11, "latch disable", plain},
    };
    for (const auto& [skin, steps, frame] : cases) {
        reset();
        use_telltale_skin(skin);
        play(steps);
        EXPECT_EQ(qRed(painted().pixel(inside)), frame) << skin << ": " << steps;
    }
}

TEST_F(SkinnedButton, TilesTheWidthAndFitsTheHeight) {
    use_telltale_skin(5);  // frames of 40 × 29 with an edge of 3
    const auto source = [this](int x, int y) {
        const QRgb pixel = painted().pixel(x, y);
        return QPoint(qGreen(pixel), qBlue(pixel));
    };
    // The middle columns 3 to 36 repeat every 34: 37 and 71 both come from 3, and the right edge
    // starts at 72 with 37.
    EXPECT_EQ(source(36, 1), QPoint(36, 1));
    EXPECT_EQ(source(37, 19), QPoint(3, 19));
    EXPECT_EQ(source(71, 21), QPoint(3, 27));
    EXPECT_EQ(source(72, 20), QPoint(37, 26));
    // The edge is squeezed, 23 rows into 17, so row 19, the last of them, comes from 25, while the
    // middle above is cut and kept its 19.
    EXPECT_EQ(source(1, 19), QPoint(1, 25));

    // Twice the middle height: now the middle is stretched, and row 23 comes from 13.
    button.setFixedSize(75, 6 + 2 * 23);
    EXPECT_EQ(source(10, 3 + 2 * 10), QPoint(10, 3 + 10));
    // No middle is left. The bottom edge keeps its three rows, from 2 to 4, so row 3 comes from
    // 27.
    button.setFixedSize(6, 5);
    EXPECT_EQ(source(4, 3), QPoint(38, 27));
}

TEST_F(SkinnedButton, CornersTakeTheFaceColourUnlessItIsBlack) {
    const auto face_pixels = [](int number, QColor color) {
        const QImage strip = of_load_skin(*find_skin(number), color);
        const auto* pixels = reinterpret_cast<const QRgb*>(strip.constBits());
        return std::count(pixels, pixels + strip.width() * strip.height(), color.rgba());
    };
    EXPECT_EQ(face_pixels(0, face), 5 * 12);
    EXPECT_EQ(face_pixels(7, face), 0);
    EXPECT_EQ(face_pixels(11, face), 3 * 4);
    EXPECT_EQ(face_pixels(0, Qt::black), 0);
    EXPECT_EQ(area_of(painted(), face), button.rect());
}

TEST_F(SkinnedButton, NoSkinAndUnknownSkinsGiveThePlainFace) {
    for (const int number : {9, 12, -1}) {
        reset();
        use_skin(0);
        button.ii_skin = number;
        // of_set_skin() is not called: the new width has to make the button notice the number.
        button.setFixedWidth(button.width() + 1);
        EXPECT_EQ(painted().pixelColor(10, 0), face) << number;
        EXPECT_EQ(painted().pixelColor(inside), face) << number;
        play("in");
        // The light falls from above: raised means a top row lighter than the bottom one, 22.
        EXPECT_GT(qGray(painted().pixel(10, 0)), qGray(painted().pixel(10, 22))) << "raised";
        play("press");
        EXPECT_LT(qGray(painted().pixel(10, 0)), qGray(painted().pixel(10, 22))) << "sunken";
    }
}

TEST_F(SkinnedButton, CaptionIsWhiteOnTheDarkFrames) {
    button.setText("确定");
    const struct {
        int skin;
        const char* steps;
        bool white;
    } cases[] = {{5, "", false},        {5, "in", true},  {5, "default", true},    {8, "in press", true},
                 {8, "default", false}, {10, "in", true}, {10, "in press", false}, {6, "in", false}};
    for (const auto& [skin, steps, white] : cases) {
        reset();
        use_telltale_skin(skin);
        play(steps);
        // Telltale pixels hold a small frame number as their red, far from 255, so white can come
        // from the caption alone.
        EXPECT_EQ(area_of(painted(), Qt::white).isValid(), white) << skin << ": " << steps;
    }
}

TEST_F(SkinnedButton, PlacesPictureAndCaption) {
    use_picture(16);
    // (75 - 16) / 2 is 29 across; down it is (23 - 16) / 2 = 3 and one more. The larger picture
    // below gives (40 - 32) / 2 + 1 = 5.
    EXPECT_EQ(picture_place(), QPoint(29, 4));
    EXPECT_EQ(painted().pixelColor(29, 4), face);

    button.setText("确定");
    EXPECT_EQ(picture_place(), QPoint(6, 4));
    const QRect caption = area_of(painted(), Qt::black);
    // The caption is centred between 19 and the right border at 75, so near 47.
    EXPECT_NEAR(caption.center().x(), (19 + 75) / 2, 2);
    play("in press");
    EXPECT_EQ(picture_place(), QPoint(7, 5));
    EXPECT_EQ(area_of(painted(), Qt::black), caption.translated(1, 1));

    play("release disable");
    EXPECT_TRUE(area_of(painted(), Qt::red).isNull());
    EXPECT_TRUE(area_of(painted(), Qt::black).isNull());
    // Something is still drawn where the picture lies, only in neither red nor black.
    EXPECT_NE(painted().pixelColor(14, 12), face);

    reset();
    button.setFixedSize(100, 40);
    use_picture(32);
    EXPECT_EQ(picture_place(), QPoint(4, 5));
}

TEST_F(SkinnedButton, DrawsTheFocusRectangleOnRequestAndAlwaysOnPlatinum) {
    const auto dots = [this] { return area_of(painted(), Qt::black); };
    play("focus");
    EXPECT_TRUE(dots().isNull());
    use_skin(skins::platinum);
    // Four pixels in from each side: 75 - 8 = 67 and 23 - 8 = 15. There is no caption to add black
    // of its own.
    EXPECT_EQ(dots(), QRect(4, 4, 67, 15));
    use_skin(0);
    button.ib_focusrect = true;
    EXPECT_EQ(dots(), QRect(4, 4, 67, 15));
    play("unfocus");
    EXPECT_TRUE(dots().isNull());
}

TEST_F(SkinnedButton, TheNameDecidesWhatKindOfPictureIsLoaded) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Icon data under a name that ends in BMP: the .ICO inside the name must win.
    ASSERT_TRUE(picture.save("A.ICO.BMP", "ico") && picture.save("picture.png"));

    // Read as a bitmap, it would be all mask.
    EXPECT_EQ(area_of(of_load_picture("A.ICO.BMP", 20), Qt::red), QRect(0, 0, 20, 20));
    EXPECT_EQ(of_load_picture("Print!", 20).size(), QSize(20, 20));
    for (const char* name : {"", "picture.png", "missing.bmp", "missing.ico", "Unknown!"}) {
        EXPECT_TRUE(of_load_picture(name, 16).isNull()) << name;
    }
}

}  // namespace
}  // namespace ledgerbox
