/*
 * Draws decks, computes percentages, merges nested maps and works out positions for a quiz,
 * holding no state of its own. Randomness comes from the caller's generator, so the same seed and
 * call order repeat the same results. Both deck builders go through shuffle and reorder the
 * caller's base list as well. The two geometry searches score their candidates and keep the
 * cheapest, the earlier one winning a tie.
 */
#include "quiz/QuizRules.h"

#include <cmath>
#include <limits>

namespace fs::quiz {

void shuffle(QStringList& list, QRandomGenerator& rng)
{
    // Fisher-Yates from the back: every order equally likely.
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, qsizetype(rng.bounded(quint64(i + 1))));
}

QStringList buildDeck(QStringList& base, int& levDiff, QRandomGenerator& rng)
{
    // Shuffles the caller's own list, so base keeps the drawn order afterwards; levDiff is written
    // back too, 60 over a list of 50 becoming 50.
    shuffle(base, rng);
    if (levDiff > base.size())
        levDiff = int(base.size());
    // A negative length would make mid() return the whole list, so it is raised to 0 for an empty
    // deck.
    return base.mid(0, qMax(0, levDiff));
}

QStringList buildPracticeDeck(QStringList& base, const QStringList& practice, QRandomGenerator& rng)
{
    shuffle(base, rng);
    QStringList deck;
    for (const QString& s : practice)
        if (base.contains(s) && !deck.contains(s))
            deck << s;
    // The loop left the deck in the order of the practice list, so it needs a shuffle of its own.
    shuffle(deck, rng);
    return deck;
}

int roundHalfAway(double v)
{
    return int(std::round(v));  // std::round already rounds halves away from zero
}

int percentage(int yes, int all)
{
    if (all <= 0)
        return 0;
    // Starting from 100.0 keeps the division in doubles: 2 right of 3 gives 66.67, returned as 67.
    return roundHalfAway(100.0 / all * yes);
}

QVariantMap& mergeDictionary(QVariantMap& target, const QVariantMap& patch)
{
    for (auto it = patch.constBegin(); it != patch.constEnd(); ++it) {
        auto t = target.find(it.key());
        if (t != target.end() && t->typeId() == QMetaType::QVariantMap && it->typeId() == QMetaType::QVariantMap) {
            // toMap() yields a copy, so the merged inner map has to be written back; keys the
            // patch lacks survive at each depth.
            QVariantMap inner = t->toMap();
            mergeDictionary(inner, it->toMap());
            *t = inner;
        } else {
            target.insert(it.key(), *it);
        }
    }
    return target;
}

QColor randomGreen(QRandomGenerator& rng)
{
    const double v = 0.75 + rng.generateDouble() * 0.2;
    return QColor::fromHsvF(0.3f, 0.56f, float(v), 1.0f);
}

FontFit questionFont(int lines)
{
    if (lines >= 3)
        return {20, -6, 0};
    if (lines == 2)
        return {24, -12, 0};
    return {40, 0, 0};
}

FontFit collectedNameFont(int lines)
{
    if (lines >= 3)
        return {30, -8, 1};
    if (lines == 2)
        return {26, -10, 1};
    return {};
}

FontFit collectedCapitalFont(int lines)
{
    if (lines >= 3)
        return {16, -8, 1};
    if (lines == 2)
        return {20, -10, 1};
    return {};
}

FontFit hintLabelFont(int lines)
{
    if (lines >= 3)
        return {26, 0, 2};
    if (lines == 2)
        return {28, 0, 1};
    return {};
}

QPoint overlayPoint(QPointF screen, double periodOnScreen)
{
    QPoint p(int(screen.x()), int(screen.y()));  // cut toward zero
    // With a period of 1000, a point at x = -300 moves to 700.
    if (p.x() < -250)
        p.rx() += int(periodOnScreen);
    return p;
}

// Tries every pairing of the candidate x and y edges, clamped into the free area, and returns the
// cheapest box. Overlap is charged rather than forbidden, so a crowded area still gets a box.
QRectF placeHint(QPointF spot, QSizeF box, const QRectF& free, const QList<QRectF>& keepClear, qreal gap,
                 const QList<QRectF>& avoid)
{
    constexpr qreal pad = 4;
    // Each tier outweighs everything below it: a screenful of overlap is about 2e6 square units.
    constexpr double kOverBar = 1e9, kOverSpot = 1e7, kOverState = 1e4;
    const qreal w = box.width(), h = box.height();
    const QPointF ideal(spot.x() - w / 2, spot.y() - gap - h);
    // Candidate edges: the ideal, below the spot, and beside each rect to keep clear or off.
    // Beside the spot too, level with it, so a box kept off a state can stand right next to it.
    QList<qreal> xs{ideal.x(), spot.x() - gap - w, spot.x() + gap}, ys{ideal.y(), spot.y() + gap, spot.y() - h / 2};
    for (const QRectF& r : keepClear) {
        xs << r.left() - pad - w << r.right() + pad;
        ys << r.top() - pad - h << r.bottom() + pad;
    }
    for (const QRectF& r : avoid) {
        xs << r.left() - gap - w << r.right() + gap;
        ys << r.top() - gap - h << r.bottom() + gap << r.center().y() - h / 2;
    }
    // A box larger than the free area is pinned to its left or top edge, as qBound needs lo no
    // greater than hi.
    const auto into = [](qreal v, qreal lo, qreal hi) { return hi < lo ? lo : qBound(lo, v, hi); };
    const auto overlap = [](const QRectF& a, const QRectF& b) {
        const QRectF o = a.intersected(b);
        return o.isEmpty() ? -1.0 : o.width() * o.height();
    };
    QRectF best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (qreal x : xs)
        for (qreal y : ys) {
            const QRectF c(into(x, free.left(), free.right() - w), into(y, free.top(), free.bottom() - h), w, h);
            double cost = std::hypot(c.x() - ideal.x(), c.y() - ideal.y());
            if (c.contains(spot))
                cost += kOverSpot;
            for (const QRectF& r : keepClear)
                if (const double o = overlap(c, r); o >= 0)
                    cost += kOverBar + o;
            for (const QRectF& r : avoid)
                if (const double o = overlap(c, r); o >= 0)
                    cost += kOverState + o;
            if (cost < bestCost) {
                bestCost = cost;
                best = c;
            }
        }
    return best;
}

int neighbourInDirection(const QList<QPointF>& centres, int from, QPointF direction)
{
    const double len = std::hypot(direction.x(), direction.y());
    if (from < 0 || from >= centres.size() || !(len > 0))
        return -1;
    const QPointF u = direction / len;
    // The factor is about 1.73, so a centre 10 along the direction may lie up to 17.3 to the side.
    const double cone = std::tan(60.0 * M_PI / 180.0);  // sideways per step along
    int best = -1;
    double bestScore = std::numeric_limits<double>::infinity();
    for (int i = 0; i < centres.size(); ++i) {
        if (i == from)
            continue;
        const QPointF d = centres[i] - centres[from];
        const double along = d.x() * u.x() + d.y() * u.y();
        const double side = std::abs(d.x() * u.y() - d.y() * u.x());
        if (!(along > 0) || side > along * cone)
            continue;
        // Sideways distance counts double: 30 straight ahead scores 30 and beats 12 ahead with 10
        // aside, which scores 32.
        if (const double score = along + 2 * side; score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

}  // namespace fs::quiz
