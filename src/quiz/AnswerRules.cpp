/*
 * Holds the quiz's layout numbers and small rules as functions that depend only on their
 * arguments, apart from the random generator given to candidates(). Slots run top left, top right,
 * bottom left, bottom right; guessSlot() and assignGuessSlots() both rely on that order.
 */
#include "quiz/AnswerRules.h"

#include "quiz/QuizRules.h"

#include <algorithm>
#include <numeric>

namespace fs::quiz {

AnswerGrid layoutAnswerGrid(double aspect)
{
    if (aspect >= 1)
        return {3, 0, 50};
    if (aspect >= 0.7)
        return {2, 0, 50};
    return {2, -50, 60};
}

FontFit answerButtonFont(int lines)
{
    if (lines >= 3)
        return {16, -2, 1};
    if (lines == 2)
        return {22, -6, 1};
    return {30, 0, 1};
}

const GuessSlot& guessSlot(int slot)
{
    static const std::array<GuessSlot, kGuessCount> table{{
        {{-1, -1}, {-200, -95}, {-400, -215}, Qt::AlignRight | Qt::AlignBottom},
        {{1, -1}, {200, -95}, {200, -215}, Qt::AlignLeft | Qt::AlignBottom},
        {{-1, 1}, {-200, 95}, {-400, 95}, Qt::AlignRight | Qt::AlignTop},
        {{1, 1}, {200, 95}, {200, 95}, Qt::AlignLeft | Qt::AlignTop},
    }};
    // A slot out of range takes the nearest one: -1 becomes 0.
    return table[std::clamp(slot, 0, kGuessCount - 1)];
}

QPointF guessFlagOffset(int slot, double boxScale)
{
    const GuessSlot& g = guessSlot(slot);
    // The result is the box's top left corner. Boxes left of or above the centre shift by their
    // scaled size, so they grow away from the line's end.
    return g.lineEnd + QPointF(g.direction.x() < 0 ? -kFlagBox.width() * boxScale : 0,
                               g.direction.y() < 0 ? -kFlagBox.height() * boxScale : 0);
}

double guessBoxScale(double zoom, double narrowestPicture)
{
    if (!(narrowestPicture > 0) || !(zoom > 0))
        return 1.0;
    // The scale never goes below 1. A picture half of kMinGuessFlagPx wide at zoom 1 gives 2.
    return std::max(1.0, kMinGuessFlagPx * zoom / narrowestPicture);
}

std::array<int, kGuessCount> assignGuessSlots(const std::array<QPointF, kGuessCount>& centres)
{
    std::array<int, kGuessCount> order;
    std::iota(order.begin(), order.end(), 0);
    // The two highest centres come first, then each pair is put left to right. Centres (5,1),
    // (1,2), (9,8), (3,9) give 1, 0, 3, 2: the centre index for each slot.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return centres[a].y() < centres[b].y(); });
    for (int pair = 0; pair < kGuessCount; pair += 2)
        if (centres[order[pair + 1]].x() < centres[order[pair]].x())
            std::swap(order[pair], order[pair + 1]);
    return order;
}

QRectF pictureInBox(QSizeF box, double aspect, Qt::Alignment align)
{
    if (aspect <= 0)
        return {QPointF(0, 0), box};
    // Tries the full width first. In a 200 x 120 box, aspect 1 would be 200 high, so it becomes
    // 120 x 120, and right alignment puts it at x = 80.
    QSizeF s(box.width(), box.width() / aspect);
    if (s.height() > box.height())
        s = QSizeF(box.height() * aspect, box.height());
    const qreal x = align & Qt::AlignRight ? box.width() - s.width() : align & Qt::AlignHCenter ? (box.width() - s.width()) / 2 : 0;
    const qreal y = align & Qt::AlignBottom ? box.height() - s.height() : align & Qt::AlignVCenter ? (box.height() - s.height()) / 2 : 0;
    return {QPointF(x, y), s};
}

QRectF flagShadowRect(const QRectF& picture)
{
    return {picture.topLeft(), QSizeF(picture.width() * 3.2, picture.height() * 4.1)};
}

double foldTapX(double tapX, double rightEdgeX, double windowWidth, double periodOnScreen)
{
    // A tap beyond the right edge is moved back one period: edge 900, window 1000, period 1200
    // turn 950 into -250.
    if (rightEdgeX < windowWidth && tapX > rightEdgeX)
        return tapX - periodOnScreen;
    return tapX;
}

QStringList candidates(const QString& named, QStringList all, int n, QRandomGenerator& rng)
{
    // The named state goes in first so that it is always offered; the last shuffle hides its
    // place. A short list gives fewer than n names.
    QStringList out{named};
    shuffle(all, rng);
    for (const QString& s : std::as_const(all)) {
        if (out.size() >= n)
            break;
        if (!out.contains(s))
            out << s;
    }
    shuffle(out, rng);
    return out;
}

}  // namespace fs::quiz
