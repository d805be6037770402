// SPDX-License-Identifier: GPL-3.0-or-later
// The outlook's share bars: a figure cut by the end of the bar reads on both
// sides, enabled or greyed, at 100 % and 200 %. The bar is drawn with its
// figure and without; every pixel the figure changes is set against the
// ground under it.
#include <QImage>
#include <QtTest>

#include "ui/career_book/share_bar.h"

using battenley::ui::career_book::contrastRatio;
using battenley::ui::career_book::readableOn;
using battenley::ui::career_book::ShareBar;

namespace {

struct Side {
    int pixels = 0;    // pixels of the figure on this side
    int readable = 0;  // of them, those at 4.5 : 1 or more against the ground
};

struct Sides {
    Side filled;
    Side empty;
};

QImage drawn(ShareBar& bar, qreal scale)
{
    QImage image(bar.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(bar.palette().color(QPalette::Window));
    bar.render(&image);
    return image;
}

int distance(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The figure's pixels on each side of the bar's end, each against the
// ground under it: the filled part is nearer the highlight's colour than
// the text box's.
Sides figurePixels(ShareBar& bar, qreal scale)
{
    const QString figure = bar.format();
    const QImage withFigure = drawn(bar, scale);
    bar.setFormat(QString());
    const QImage ground = drawn(bar, scale);
    bar.setFormat(figure);

    const QPalette::ColorGroup group = bar.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor fill = bar.palette().color(group, QPalette::Highlight);
    const QColor empty = bar.palette().color(group, QPalette::Base);
    Sides sides;
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x) {
            const QColor under = ground.pixelColor(x, y);
            const QColor text = withFigure.pixelColor(x, y);
            if (text == under)
                continue;
            Side& side =
                distance(under, fill) < distance(under, empty) ? sides.filled : sides.empty;
            ++side.pixels;
            if (contrastRatio(text, under) >= 4.5)
                ++side.readable;
        }
    return sides;
}

}  // namespace

class ShareBarTest : public QObject {
    Q_OBJECT

private slots:
    void theFigureReadsOnBothSidesOfTheEnd_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("overFilled");
        QTest::addColumn<bool>("overEmpty");
        for (const qreal scale : {1.0, 2.0})
            for (const bool enabled : {true, false}) {
                const QByteArray at =
                    QByteArray::number(scale * 100) + " %" + (enabled ? "" : ", greyed");
                QTest::newRow("half, " + at) << 500 << "50.0%" << enabled << scale << true << true;
                QTest::newRow("a third, " + at)
                    << 333 << "33.3%" << enabled << scale << true << true;
                QTest::newRow("none, " + at) << 0 << "0.0%" << enabled << scale << false << true;
                QTest::newRow("all, " + at)
                    << 1000 << "Reached" << enabled << scale << true << false;
            }
    }

    void theFigureReadsOnBothSidesOfTheEnd()
    {
        QFETCH(int, value);
        QFETCH(QString, figure);
        QFETCH(bool, enabled);
        QFETCH(qreal, scale);
        QFETCH(bool, overFilled);
        QFETCH(bool, overEmpty);

        ShareBar bar;
        bar.setRange(0, 1000);
        bar.setValue(value);
        bar.setFormat(figure);
        bar.setTextVisible(true);
        bar.resize(90, bar.sizeHint().height());
        bar.setEnabled(enabled);

        const Sides sides = figurePixels(bar, scale);
        // Where the figure is, it shows; and most of it, not a fringe,
        // stands out from its ground (edges are smoothed, so not all).
        for (const auto& [side, expected, name] : {std::tuple{sides.filled, overFilled, "filled"},
                                                   std::tuple{sides.empty, overEmpty, "empty"}}) {
            QVERIFY2((side.pixels > 0) == expected, name);
            if (expected)
                QVERIFY2(side.readable * 4 >= side.pixels,
                         qPrintable(QStringLiteral("%1 part: %2 of %3 pixels readable")
                                        .arg(QLatin1String(name))
                                        .arg(side.readable)
                                        .arg(side.pixels)));
        }
        // The screen reader's value is the bar's own.
        QCOMPARE(bar.text(), figure);
    }

    void aColourThatDoesNotReadGivesWayToBlackOrWhite()
    {
        const QColor blue(0x30, 0x8c, 0xc6);
        QCOMPARE(readableOn(Qt::white, Qt::black), QColor(Qt::black));
        QCOMPARE(readableOn(blue, Qt::white), QColor(Qt::black));  // white on it is 3.6 : 1
        QCOMPARE(readableOn(QColor(0x20, 0x20, 0x60), Qt::white), QColor(Qt::white));
        QCOMPARE(readableOn(QColor(0x80, 0x80, 0x80), QColor(0x90, 0x90, 0x90)), QColor(Qt::black));
        QVERIFY(qAbs(contrastRatio(Qt::black, Qt::white) - 21) < 1e-9);
        QCOMPARE(contrastRatio(blue, blue), 1.0);
    }
};

QTEST_MAIN(ShareBarTest)
#include "share_bar_test.moc"
