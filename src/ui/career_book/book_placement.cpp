// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/book_placement.h"

#include <algorithm>
#include <optional>

#include "ui/shared/game_settings.h"

namespace battenley::ui::career_book {
namespace {

// When high is below low, low wins, so a book larger than the room left is pinned to the screen's
// top or left edge.
int clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// Widened to 64 bits so that large rectangles do not overflow int; an empty intersection counts as
// 0.
qint64 areaOf(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

// Each window's overlap is added separately, so an area under two overlapping game windows counts
// twice.
qint64 covered(const QRect& book, const QList<QRect>& game)
{
    qint64 area = 0;
    for (const QRect& window : game)
        area += areaOf(book.intersected(window));
    return area;
}

}  // namespace

QRect placeBeside(const QRect& screen, const QList<QRect>& game, QSize preferred, QSize minimum)
{
    // The least size never exceeds the screen, and the wanted size lies between the least size and
    // the screen size.
    const QSize least = minimum.boundedTo(screen.size());
    const QSize wanted = preferred.boundedTo(screen.size()).expandedTo(least);
    QRect around;
    for (const QRect& window : game)
        around |= window.intersected(screen);
    if (around.isEmpty()) {
        QRect centred(QPoint(), wanted);
        centred.moveCenter(screen.center());
        return centred;
    }

    // Beside the game on each side: as wide (or tall) as the room there allows.
    const int right = screen.right() - around.right();
    const int left = around.left() - screen.left();
    const int below = screen.bottom() - around.bottom();
    const int above = around.top() - screen.top();
    // The book's top lines up with the game's top unless that would push its bottom off the
    // screen.
    const int top = clamped(around.top(), screen.top(), screen.bottom() - wanted.height() + 1);
    const int leftEdge = clamped(around.left(), screen.left(), screen.right() - wanted.width() + 1);
    // Tried in the order right, left, below, above. Each side is cut to the room there: if the
    // game ends 766 columns before the screen's right edge, the right-hand book is 766 wide.
    const QRect sides[] = {
        QRect(around.right() + 1, top, std::min(wanted.width(), right), wanted.height()),
        QRect(around.left() - std::min(wanted.width(), left), top, std::min(wanted.width(), left),
              wanted.height()),
        QRect(leftEdge, around.bottom() + 1, wanted.width(), std::min(wanted.height(), below)),
        QRect(leftEdge, around.top() - std::min(wanted.height(), above), wanted.width(),
              std::min(wanted.height(), above)),
    };
    std::optional<QRect> best;
    for (const QRect& side : sides)
        if (side.width() >= least.width() && side.height() >= least.height()
            && covered(side, game) == 0 && (!best || areaOf(side) > areaOf(*best)))
            best = side;
    if (best)
        return *best;

    // No room beside it: where it covers least, at the size wanted or, when
    // that covers more, at its least size.
    QRect leastCovering(QPoint(screen.topLeft()), wanted);
    // The wanted size is tried first; the least size replaces a wanted-size spot only where it
    // covers strictly less.
    for (const QSize size : {wanted, least}) {
        // Candidate x positions are the screen's two edges and the spots just right and just left
        // of the game, each kept on screen.
        const int xs[] = {
            screen.left(), screen.right() - size.width() + 1,
            clamped(around.right() + 1, screen.left(), screen.right() - size.width() + 1),
            clamped(around.left() - size.width(), screen.left(),
                    screen.right() - size.width() + 1)};
        const int ys[] = {screen.top(), screen.bottom() - size.height() + 1,
                          clamped(around.top(), screen.top(), screen.bottom() - size.height() + 1)};
        for (int x : xs)
            for (int y : ys)
                if (const QRect here(QPoint(x, y), size);
                    covered(here, game) < covered(leastCovering, game))
                    leastCovering = here;
    }
    return leastCovering;
}

bool bookPlaceKept()
{
    // Any stored geometry counts, whatever it holds; an absent key reads as an empty byte array.
    return !gameSettings().value(QString::fromLatin1(kBookGeometryKey)).toByteArray().isEmpty();
}

std::optional<QPoint> roomForBook(const QRect& screen, const QRect& game, QSize preferred,
                                  QSize minimum)
{
    const QSize least = minimum.boundedTo(screen.size());
    const QSize wanted = preferred.boundedTo(screen.size()).expandedTo(least);
    const QRect on = game.intersected(screen);
    // The book fits already if the wider free strip on either side or above and below is at least
    // the wanted size.
    const bool roomAcross =
        std::max(screen.right() - on.right(), on.left() - screen.left()) >= wanted.width();
    const bool roomDown =
        std::max(screen.bottom() - on.bottom(), on.top() - screen.top()) >= wanted.height();
    if (roomAcross || roomDown)
        return std::nullopt;
    // The width left once the game's whole window is on the screen.
    const int bookWidth = std::min(wanted.width(), screen.width() - game.width());
    // The game keeps its top unless its bottom would leave the screen.
    const int top = clamped(game.top(), screen.top(), screen.bottom() - game.height() + 1);
    if (bookWidth < least.width())
        return std::nullopt;
    // The pair spans game.width() + bookWidth, and the point leaves equal margins on both sides: a
    // 1366-wide screen, an 800-wide game and a 500-wide book give a left margin of (1366 - 800 -
    // 500) / 2 = 33.
    return QPoint(screen.left() + (screen.width() - game.width() - bookWidth) / 2, top);
}

}  // namespace battenley::ui::career_book
