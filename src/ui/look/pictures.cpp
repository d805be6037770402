// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/pictures.h"

#include "ui/look/fonts.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace battenley::ui {
namespace {

// The maker's colours: the About panel is the same dark green, so the logo
// melts into it.
const QColor kMakerGround(0, 64, 0);
const QColor kMarkTint(184, 208, 184);
constexpr qreal kMarkOpacity = 0.5;

const QSize kSplashSize(457, 333);
const QSize kTitleSize(49, 92);
const QSize kLogoSize(100, 75);
constexpr int kIconSide = 32;

// Centre of the maker's emblem on the splash.
const QPointF kEmblemCentre(228.5, 124.0);

QPainterPath centredText(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    return path.translated(centre - box.center());
}

// The cricket ball seen edge-on: two rings with the stitching between them,
// the maker's monogram inside.
void paintEmblem(QPainter& p)
{
    constexpr qreal outer = 80.0;
    constexpr qreal inner = 68.0;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMarkTint, 4.0));
    p.drawEllipse(kEmblemCentre, outer, outer);
    p.setPen(QPen(kMarkTint, 2.0));
    p.drawEllipse(kEmblemCentre, inner, inner);

    // Slanted stitches, alternating like a seam's two rows.
    constexpr int stitches = 56;
    const qreal mid = (outer + inner) / 2.0;
    p.setPen(QPen(kMarkTint, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < stitches; ++i) {
        p.save();
        p.translate(kEmblemCentre);
        p.rotate(360.0 * i / stitches);
        const qreal lean = (i % 2 == 0) ? 2.2 : -2.2;
        p.drawLine(QPointF(-lean, -mid + 3.2), QPointF(lean, -mid - 3.2));
        p.restore();
    }

    QFont monogram = gameFont(Face::TimesNewRoman, 72, QFont::Bold);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkTint);
    p.drawPath(centredText(QStringLiteral("M"), monogram, kEmblemCentre + QPointF(0, 2)));
}

void paintMakerName(QPainter& p)
{
    QFont name = gameFont(Face::CopperplateGothicLight, 30);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkTint);
    p.drawPath(centredText(QStringLiteral("MORVANE"), name, QPointF(228.5, 246)));

    QFont games = gameFont(Face::CopperplateGothicLight, 14);
    games.setLetterSpacing(QFont::AbsoluteSpacing, 9);
    const QPainterPath word = centredText(QStringLiteral("GAMES"), games, QPointF(228.5, 284));
    p.drawPath(word);

    // Rules either side of "GAMES".
    const QRectF box = word.boundingRect();
    const qreal y = box.center().y();
    p.setPen(QPen(kMarkTint, 1.5));
    p.drawLine(QPointF(box.left() - 78, y), QPointF(box.left() - 16, y));
    p.drawLine(QPointF(box.right() + 16, y), QPointF(box.right() + 78, y));
}

// The maker's logo on its ground at the splash's size. The mark is drawn
// opaque on a layer of its own, then laid on at one opacity, so strokes that
// cross do not darken each other.
QImage makerImage()
{
    QImage image(kSplashSize, QImage::Format_RGB32);
    image.fill(kMakerGround);

    QImage mark(kSplashSize, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    {
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        paintEmblem(p);
        paintMakerName(p);
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint glow behind the emblem that has died away well inside the edges.
    QRadialGradient glow(kEmblemCentre, 118);
    glow.setColorAt(0.0, QColor(18, 92, 18));
    glow.setColorAt(1.0, kMakerGround);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kEmblemCentre, 118, 118);
    p.setOpacity(kMarkOpacity);
    p.drawImage(0, 0, mark);
    return image;
}

struct BatShape {
    qreal length;  // toe to the top of the handle
    qreal bladeLength;
    qreal bladeWidth;
    qreal handleWidth;
    qreal outline;  // pen width of the edge
    bool sticker;   // the maker's label on the face, when there is room
};

// A bat in its own frame: toe at the origin, handle up the negative y axis.
void paintBatUpright(QPainter& p, const BatShape& bat)
{
    const qreal half = bat.bladeWidth / 2.0;
    const qreal shoulder = bat.bladeLength;
    const qreal neck = shoulder + bat.bladeWidth * 0.35;
    const qreal grip = bat.handleWidth / 2.0;
    const QColor edge(132, 96, 52);

    // Handle first, so the blade's shoulders sit over its foot.
    const QRectF handle(-grip, -bat.length, bat.handleWidth, bat.length - shoulder + 1);
    p.setPen(QPen(QColor(60, 12, 18), bat.outline));
    p.setBrush(QColor(150, 24, 36));
    p.drawRoundedRect(handle, grip * 0.8, grip * 0.8);
    // The rubber grip's wound ridges.
    p.setPen(QPen(QColor(96, 14, 24), bat.outline * 0.8));
    for (qreal y = -bat.length + 2.5; y < -neck - 1.5; y += 3.0)
        p.drawLine(QPointF(-grip, y + 1.0), QPointF(grip, y - 1.0));

    QPainterPath blade;
    const qreal toe = std::min(2.0, half * 0.45);
    blade.moveTo(-half, -toe);
    blade.lineTo(-half, -shoulder);
    blade.quadTo(-half, -neck, -grip, -neck);
    blade.lineTo(grip, -neck);
    blade.quadTo(half, -neck, half, -shoulder);
    blade.lineTo(half, -toe);
    blade.quadTo(half, 0, half - toe, 0);
    blade.lineTo(-half + toe, 0);
    blade.quadTo(-half, 0, -half, -toe);
    // Willow: the face bows, pale at the spine and darker at the edges.
    QLinearGradient willow(QPointF(-half, 0), QPointF(half, 0));
    willow.setColorAt(0.0, QColor(214, 178, 118));
    willow.setColorAt(0.45, QColor(248, 232, 190));
    willow.setColorAt(1.0, QColor(206, 168, 108));
    p.setPen(QPen(edge, bat.outline));
    p.setBrush(willow);
    p.drawPath(blade);

    if (bat.sticker) {
        // The maker's label below the shoulder, in the maker's green.
        const QRectF label(-half + 1.6, -shoulder + 3.0, bat.bladeWidth - 3.2,
                           bat.bladeLength * 0.2);
        p.setPen(Qt::NoPen);
        p.setBrush(kMakerGround);
        p.drawRect(label);
        p.setBrush(kMarkTint);
        p.drawRect(QRectF(label.left(), label.center().y() - 0.6, label.width(), 1.2));
    }
}

void paintBat(QPainter& p, QPointF toe, qreal leanDegrees, const BatShape& bat)
{
    p.save();
    p.translate(toe);
    p.rotate(leanDegrees);
    paintBatUpright(p, bat);
    p.restore();
}

// Three stumps with their bails, pitched in the ground at `groundY`.
void paintStumps(QPainter& p, qreal left, qreal groundY, qreal height)
{
    constexpr qreal width = 3.4;
    constexpr qreal gap = 8.0;
    const qreal top = groundY - height;
    QLinearGradient wood(QPointF(0, 0), QPointF(width, 0));
    wood.setColorAt(0.0, QColor(232, 204, 150));
    wood.setColorAt(1.0, QColor(176, 132, 78));
    p.setPen(QPen(QColor(128, 92, 50), 0.7));
    for (int i = 0; i < 3; ++i) {
        const qreal x = left + i * gap;
        p.save();
        p.translate(x, 0);
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(0, top, width, height), 1.2, 1.2);
        p.restore();
    }
    // Each bail bridges two stumps, with a groove in the middle.
    p.setBrush(QColor(214, 176, 116));
    for (int i = 0; i < 2; ++i) {
        const qreal x = left + i * gap + 0.6;
        p.drawRoundedRect(QRectF(x, top - 2.2, gap + 1.6, 2.4), 1.0, 1.0);
    }
}

QImage titleImage()
{
    // 24-bit colour: no alpha channel.
    QImage image(kTitleSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    constexpr qreal groundY = 88.0;
    // A soft shadow where bat and stumps meet the ground.
    QRadialGradient shadow(QPointF(28, groundY + 0.5), 20);
    shadow.setColorAt(0.0, QColor(200, 200, 200));
    shadow.setColorAt(1.0, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(28, groundY + 0.5), 20, 2.6);

    paintStumps(p, 22.0, groundY, 62.0);
    const BatShape bat{84.0, 58.0, 10.0, 3.6, 0.8, true};
    paintBat(p, QPointF(12.5, groundY), 13.0, bat);
    return image;
}

// The icon drawn for a 32-pixel square, scaled to `side` so that every size
// a desktop asks for is painted sharp rather than enlarged.
QPixmap iconPixmap(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / static_cast<qreal>(kIconSide), side / static_cast<qreal>(kIconSide));

    // A bat on the diagonal and a red ball at its foot: dark outlines so it
    // reads on light and dark title bars alike.
    const BatShape bat{31.0, 20.0, 8.0, 3.4, 1.0, false};
    paintBat(p, QPointF(9.0, 28.5), 38.0, bat);

    const QPointF ball(24.0, 24.5);
    constexpr qreal radius = 5.5;
    QRadialGradient leather(ball - QPointF(1.8, 1.8), radius * 1.4);
    leather.setColorAt(0.0, QColor(236, 60, 56));
    leather.setColorAt(1.0, QColor(150, 16, 24));
    p.setPen(QPen(QColor(70, 8, 12), 1.0));
    p.setBrush(leather);
    p.drawEllipse(ball, radius, radius);
    p.setPen(QPen(QColor(255, 240, 230), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(ball.x() - radius * 0.55, ball.y() - radius * 1.6, radius * 3.0, radius * 3.2),
              130 * 16, 100 * 16);
    p.end();
    return QPixmap::fromImage(image);
}

}  // namespace

QImage paintSplash() { return makerImage(); }

QPixmap titlePicture() { return QPixmap::fromImage(titleImage()); }

QPixmap logoPicture()
{
    // The splash reduced: its 4:3 middle, where the whole mark sits.
    const int cropWidth = kSplashSize.height() * kLogoSize.width() / kLogoSize.height();
    const QRect middle((kSplashSize.width() - cropWidth) / 2, 0, cropWidth, kSplashSize.height());
    return QPixmap::fromImage(makerImage().copy(middle).scaled(kLogoSize, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation));
}

QIcon quickWindowIcon() { return QIcon(iconPixmap(kIconSide)); }

QIcon windowIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(iconPixmap(side));
    return icon;
}

}  // namespace battenley::ui
