// The window on Wayland, in a Weston of the test's own (wayland_session.py starts it): what the
// compositor shows is read from its screenshots.
#include "ui/main_form.h"
#include "ui/screen_fitting.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vornalit;

namespace {

class WindowOnWayland : public testing::Test {
protected:
    void SetUp() override
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            GTEST_SKIP() << "runs in a Wayland session of its own";
        }
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(300);
    }

    // The compositor's whole output, as weston-screenshooter saves it in the current folder.
    static QImage screenshot()
    {
        QTest::qWait(500);  // the last frame reaches the compositor
        for (const QString& old : QDir().entryList({QStringLiteral("wayland-screenshot-*.png")})) {
            QFile::remove(old);
        }
        EXPECT_EQ(QProcess::execute(QStringLiteral("weston-screenshooter"), {}), 0);
        const QStringList shots = QDir().entryList({QStringLiteral("wayland-screenshot-*.png")});
        return shots.isEmpty() ? QImage() : QImage(shots.constFirst());
    }

    // The share of the output's pixels in the colour.
    static double share(const QImage& shot, QColor colour)
    {
        qint64 count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                count += static_cast<qint64>(shot.pixelColor(x, y) == colour);
            }
        }
        return static_cast<double>(count) / (static_cast<double>(shot.width()) * shot.height());
    }

    MainForm form;
};

const QColor kWindowColour(192, 192, 255);
const QColor kTitleColour(255, 192, 128);

}  // namespace

TEST_F(WindowOnWayland, ZoomsWithinTheScreenAndShowsFullScreenWithoutBlack)
{
    const double normal = share(screenshot(), kWindowColour);
    EXPECT_GT(normal, 0.03) << "the window shows";

    const QSize room = form.screen()->availableGeometry().size();
    for (int step = 0; step < 8; ++step) {
        form.fitting().zoomIn();
        QTest::qWait(100);
        EXPECT_LE(form.frameGeometry().width(), room.width()) << form.fitting().zoom();
        EXPECT_LE(form.frameGeometry().height(), room.height()) << form.fitting().zoom();
    }
    form.fitting().resetZoom();

    form.fitting().toggleFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.isFullScreen(); }));
    const QImage full = screenshot();
    EXPECT_GT(share(full, kWindowColour), 0.25) << "the window colour fills the screen";
    // Where the compositor once showed black: the title band, the frame, the picture, the bound label.
    const auto at = [this, &full](const char* name, int right, int down) {
        const QRect place = form.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
        const QPoint inside = form.findChild<QWidget*>(QString::fromLatin1(name))
                                  ->parentWidget()
                                  ->mapTo(&form, place.topLeft() + QPoint(right, down));
        return full.pixelColor(inside);
    };
    const auto near = [](QColor shown, QColor meant) {  // the frame's panel is a shade darker
        return std::abs(shown.red() - meant.red()) + std::abs(shown.green() - meant.green()) +
            std::abs(shown.blue() - meant.blue()) <=
            12;
    };
    EXPECT_TRUE(near(at("Title", 5, 5), kTitleColour));
    EXPECT_TRUE(near(at("LowerBoundLabel", 5, 5), kTitleColour));
    EXPECT_TRUE(near(at("KindFrame", 10, 60), kWindowColour));
    EXPECT_TRUE(near(at("Picture", 10, 10), Qt::white));

    form.fitting().toggleFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.isFullScreen(); }));
    EXPECT_NEAR(share(screenshot(), kWindowColour), normal, 0.01) << "back as it was";
}

TEST_F(WindowOnWayland, SurvivesACompositorThatMaximisesIt)
{
    form.showMaximized();
    QTest::qWait(1000);
    // A client that answers a maximised configure with another size is cut off by the compositor,
    // and the test ends with it.
    EXPECT_GT(share(screenshot(), kWindowColour), 0.25);
    form.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.size() == QSize(481, 424); }));
    QTest::qWait(500);  // and the compositor takes the window back at that size
}
