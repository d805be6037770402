// SPDX-License-Identifier: GPL-3.0-or-later
// The outlook's share bars: a figure cut by the end of the bar reads on both
// sides, enabled or greyed, at 100 % and 200 %, whatever font the desktop
// gives the Career Book. The bar is drawn with its figure and without; every
// pixel the figure changes is set against the ground under it.
//
// The figure is drawn unsmoothed here, so that each of its pixels is wholly
// ink: the bar chooses the ink's colour on each side, the font's smoothing
// only blends that ink into the ground at the edges of its strokes, as it
// does in every other window of the desktop. Then every pixel of the figure
// must read, not merely most of them.
#include <QFontInfo>
#include <QImage>
#include <QtTest>

#include "ui/career_book/share_bar.h"

using battenley::ui::career_book::contrastRatio;
using battenley::ui::career_book::readableOn;
using battenley::ui::career_book::ShareBar;

namespace {

constexpr int kBarWidth = 90;
constexpr int kRange = 1000;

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

// Calls `visit(x, y, ground, withFigure)` for every pixel the figure changes.
template <typename Visit>
void forEachFigurePixel(ShareBar& bar, qreal scale, Visit visit)
{
    const QString figure = bar.format();
    const QImage withFigure = drawn(bar, scale);
    bar.setFormat(QString());
    const QImage ground = drawn(bar, scale);
    bar.setFormat(figure);
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            if (withFigure.pixel(x, y) != ground.pixel(x, y))
                visit(x, y, ground.pixelColor(x, y), withFigure.pixelColor(x, y));
}

// The figure's pixels on each side of the bar's end, each against the
// ground under it: the filled part is nearer the highlight's colour than
// the text box's.
Sides figurePixels(ShareBar& bar, qreal scale)
{
    const QPalette::ColorGroup group = bar.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor fill = bar.palette().color(group, QPalette::Highlight);
    const QColor empty = bar.palette().color(group, QPalette::Base);
    Sides sides;
    forEachFigurePixel(bar, scale, [&](int, int, const QColor& under, const QColor& text) {
        Side& side = distance(under, fill) < distance(under, empty) ? sides.filled : sides.empty;
        ++side.pixels;
        if (contrastRatio(text, under) >= 4.5)
            ++side.readable;
    });
    return sides;
}

// The first and last column the figure inks on an empty bar, in the bar's
// own coordinates: where this font puts the figure.
std::pair<qreal, qreal> inkedColumns(ShareBar& bar, qreal scale)
{
    const int value = bar.value();
    bar.setValue(bar.minimum());
    int first = std::numeric_limits<int>::max();
    int last = -1;
    forEachFigurePixel(bar, scale, [&](int x, int, const QColor&, const QColor&) {
        first = std::min(first, x);
        last = std::max(last, x);
    });
    bar.setValue(value);
    return {first / scale, (last + 1) / scale};
}

// The least value whose filled part reaches column `x`.
int valueEndingAt(ShareBar& bar, qreal x)
{
    for (int value = bar.minimum(); value <= bar.maximum(); ++value) {
        bar.setValue(value);
        if (bar.filledRect().right() + 1 >= x)
            return value;
    }
    return bar.maximum();
}

// The faces the test draws with: the desktop's own, the sans-serif faces a
// fresh Debian and most desktops give (the set-up installs both), and a
// serif with thin strokes and other widths, standing for any other font.
const QStringList& faces()
{
    static const QStringList list = {QString(), QStringLiteral("DejaVu Sans"),
                                     QStringLiteral("Nimbus Sans"), QStringLiteral("C059")};
    return list;
}

QFont unsmoothed(const QString& family)
{
    QFont font = family.isEmpty() ? QApplication::font() : QFont(family);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

class ShareBarTest : public QObject {
    Q_OBJECT

private slots:
    void theFacesAreThere()
    {
        // Without the face, Qt would quietly draw another and the rows
        // below would test the same font twice.
        for (const QString& family : faces()) {
            if (family.isEmpty())
                continue;
            QVERIFY2(QFontInfo(QFont(family)).family().startsWith(family),
                     qPrintable(family + " is not installed (scripts/setup.sh installs it)"));
        }
    }

    void theFigureReadsOnBothSidesOfTheEnd_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<double>("end");  // where the bar ends, along the figure's ink
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qreal>("scale");
        const struct {
            const char* name;
            const char* figure;
            double end;
        } crossings[] = {
            {"none", "0.0%", -1},   {"a quarter in", "33.3%", 0.25},
            {"half", "50.0%", 0.5}, {"three quarters in", "66.7%", 0.75},
            {"all", "Reached", 2},
        };
        for (const QString& family : faces())
            for (const qreal scale : {1.0, 2.0})
                for (const bool enabled : {true, false})
                    for (const auto& crossing : crossings) {
                        const QByteArray row = (family.isEmpty() ? "desktop font" : family.toUtf8())
                            + ", " + crossing.name + ", " + QByteArray::number(scale * 100) + " %"
                            + (enabled ? "" : ", greyed");
                        QTest::newRow(row.constData())
                            << family << QString::fromLatin1(crossing.figure) << crossing.end
                            << enabled << scale;
                    }
    }

    void theFigureReadsOnBothSidesOfTheEnd()
    {
        QFETCH(QString, family);
        QFETCH(QString, figure);
        QFETCH(double, end);
        QFETCH(bool, enabled);
        QFETCH(qreal, scale);

        ShareBar bar;
        bar.setFont(unsmoothed(family));
        bar.setRange(0, kRange);
        bar.setFormat(figure);
        bar.setTextVisible(true);
        bar.resize(kBarWidth, bar.sizeHint().height());
        bar.setEnabled(enabled);
        const auto [firstInked, lastInked] = inkedColumns(bar, scale);
        QVERIFY2(lastInked > firstInked, "the figure inks nothing");
        const bool overFilled = end > 0;
        const bool overEmpty = end < 1;
        if (end < 0)
            bar.setValue(0);
        else if (end > 1)
            bar.setValue(kRange);
        else
            bar.setValue(valueEndingAt(bar, firstInked + end * (lastInked - firstInked)));

        const Sides sides = figurePixels(bar, scale);
        // Where the figure is, it shows, and every pixel of it stands out
        // from the ground under it.
        for (const auto& [side, expected, name] : {std::tuple{sides.filled, overFilled, "filled"},
                                                   std::tuple{sides.empty, overEmpty, "empty"}}) {
            QVERIFY2((side.pixels > 0) == expected, name);
            QVERIFY2(side.readable == side.pixels,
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
