// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/share_bar.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace battenley::ui::career_book {

namespace {

// Paints a share as a rounded bar, then writes its figure in two passes, one clipped to the empty
// part and one to the filled part, each coloured by readableOn. The colour helpers turn sRGB
// channels into relative luminance and then a contrast ratio. filledRect sets both the fill and
// the clip split, so the two passes meet exactly at the fill's edge.
constexpr double kBodyTextContrast = 4.5;

double linear(double channel)
{
    // Linearises an sRGB channel in 0..1, straight below 0.04045; e.g. 0.5 gives (0.555 /
    // 1.055)^2.4 ≈ 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the ratio finite for black; black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& ground, const QColor& preferred)
{
    QColor best = preferred;
    // Candidates are tried in order, so `preferred` wins whenever it passes; ties keep the earlier
    // candidate.
    for (const QColor& candidate : {preferred, QColor(Qt::black), QColor(Qt::white)}) {
        if (contrastRatio(candidate, ground) >= kBodyTextContrast)
            return candidate;
        if (contrastRatio(candidate, ground) > contrastRatio(best, ground))
            best = candidate;
    }
    return best;
}

ShareBar::ShareBar(QWidget* parent) : QProgressBar(parent) { }

QRect ShareBar::filledRect() const
{
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const double span = static_cast<double>(maximum()) - minimum();
    // A zero or reversed range gives no fill rather than a division by zero; e.g. range 0–1000,
    // value 250, inside width 98 gives 24.5, rounded to 25.
    const double share =
        span > 0 ? std::clamp((static_cast<double>(value()) - minimum()) / span, 0.0, 1.0) : 0.0;
    const int width = static_cast<int>(std::lround(share * inside.width()));
    QRect filled = inside;
    filled.setWidth(width);
    if (layoutDirection() == Qt::RightToLeft)
        filled.moveRight(inside.right());
    return filled;
}

void ShareBar::paintEvent(QPaintEvent*)
{
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor empty = palette().color(group, QPalette::Base);
    const QColor fill = palette().color(group, QPalette::Highlight);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setPen(palette().color(group, QPalette::Mid));
    painter.setBrush(empty);
    painter.drawPath(outline);
    const QRect filled = filledRect();
    // The clip keeps the fill inside the rounded corners.
    painter.setClipPath(outline);
    painter.fillRect(filled, fill);

    const QString figure = isTextVisible() ? text() : QString();
    if (figure.isEmpty())
        return;
    const QRegion emptyPart = QRegion(rect()).subtracted(filled);
    painter.setClipRegion(emptyPart);
    painter.setPen(readableOn(empty, palette().color(group, QPalette::Text)));
    painter.drawText(rect(), Qt::AlignCenter, figure);
    // With no fill, the second pass is skipped.
    if (filled.isEmpty())
        return;
    painter.setClipRect(filled);
    painter.setPen(readableOn(fill, palette().color(group, QPalette::HighlightedText)));
    painter.drawText(rect(), Qt::AlignCenter, figure);
}

}  // namespace battenley::ui::career_book
