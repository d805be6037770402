// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace battenley::ui {
namespace {

const QColor kDarkGreen(0, 64, 0);

QList<QPoint> corners(const QImage& image)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
}

// Share of the pixels that differ from `ground` by more than a shade.
double shareNotOf(const QImage& image, QColor ground)
{
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - ground.red())
                + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue());
            if (distance > 12)
                ++differing;
        }
    return double(differing) / (image.width() * image.height());
}

QColor brightest(const QImage& image)
{
    QColor best(Qt::black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > best.lightness())
                best = image.pixelColor(x, y);
    return best;
}

TEST(Pictures, HaveTheirSizes)
{
    EXPECT_EQ(splashPicture().size(), QSize(457, 333));
    EXPECT_EQ(titlePicture().size(), QSize(49, 92));
    EXPECT_EQ(logoPicture().size(), QSize(100, 75));
    const QIcon icon = windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    // Desktop sizes are painted at their own size, not enlarged from 32.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
}

// The splash and the logo cut from it: a flat dark green ground, so the logo
// melts into the About panel, under a translucent grey-green mark.
TEST(Pictures, MakerMarkIsTranslucentGreyGreenOnDarkGreen)
{
    for (const QImage& image : {splashPicture().toImage(), logoPicture().toImage()}) {
        SCOPED_TRACE(image.width());
        for (const QPoint& corner : corners(image))
            EXPECT_EQ(image.pixelColor(corner), kDarkGreen);
        const double marked = shareNotOf(image, kDarkGreen);
        EXPECT_GT(marked, 0.05);
        EXPECT_LT(marked, 0.5);
        const QColor mark = brightest(image);
        EXPECT_GT(mark.green(), mark.red());  // green-grey, not grey or white
        EXPECT_GT(mark.red(), 64);
        EXPECT_LT(mark.lightness(), 200);  // the ground shows through
    }
}

TEST(Pictures, TitlePictureIsOpaqueWithBatAndStumpsOnWhite)
{
    const QPixmap title = titlePicture();
    EXPECT_FALSE(title.hasAlphaChannel());
    const QImage image = title.toImage();
    for (const QPoint& corner : corners(image))
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));
    const double drawn = shareNotOf(image, Qt::white);
    EXPECT_GT(drawn, 0.15);
    EXPECT_LT(drawn, 0.6);
}

TEST(Pictures, IconHasItsShapeOnAClearGround)
{
    const QImage icon =
        windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    for (const QPoint& corner : corners(icon))
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            opaque += qAlpha(icon.pixel(x, y)) == 255;
    EXPECT_GT(opaque, 32 * 32 / 6);  // big enough to read at 32 pixels
    const QColor ball = icon.pixelColor(24, 25);
    EXPECT_GT(ball.red(), 2 * ball.green());  // the red ball at the bat's foot
}

// The splash shown is the one painted while the game was built; with the same
// fonts it is the picture the game's own painting gives, pixel for pixel.
TEST(Pictures, SplashShownIsTheSplashAsPainted)
{
    const QImage shown = splashPicture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage painted = paintSplash().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(457, 333));
    EXPECT_TRUE(shown == painted);
}

// The splash's first icon: the window icon's 32-pixel size alone.
TEST(Pictures, QuickIconIsTheWindowIconAtThirtyTwo)
{
    const QIcon quick = quickWindowIcon();
    EXPECT_EQ(quick.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_TRUE(quick.pixmap(32, 32).toImage() == windowIcon().pixmap(32, 32).toImage());
}

TEST(Pictures, AreTheSameEveryTime)
{
    EXPECT_EQ(splashPicture().toImage(), splashPicture().toImage());
    EXPECT_EQ(titlePicture().toImage(), titlePicture().toImage());
    EXPECT_EQ(windowIcon().pixmap(32, 32).toImage(), windowIcon().pixmap(32, 32).toImage());
}

}  // namespace
}  // namespace battenley::ui
