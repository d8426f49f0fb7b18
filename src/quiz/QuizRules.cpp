#include "quiz/QuizRules.h"

#include <cmath>

namespace fs::quiz {

QStringList buildDeck(QStringList& base, int& levDiff, QRandomGenerator& rng)
{
    // Fisher-Yates from the back: every order equally likely.
    for (qsizetype i = base.size() - 1; i > 0; --i)
        base.swapItemsAt(i, qsizetype(rng.bounded(quint64(i + 1))));
    if (levDiff > base.size())
        levDiff = int(base.size());
    return base.mid(0, qMax(0, levDiff));
}

int roundHalfAway(double v)
{
    return int(std::round(v));  // std::round already rounds halves away from zero
}

int percentage(int yes, int all)
{
    if (all <= 0)
        return 0;
    return roundHalfAway(100.0 / all * yes);
}

QVariantMap& mergeDictionary(QVariantMap& target, const QVariantMap& patch)
{
    for (auto it = patch.constBegin(); it != patch.constEnd(); ++it) {
        auto t = target.find(it.key());
        if (t != target.end() && t->typeId() == QMetaType::QVariantMap && it->typeId() == QMetaType::QVariantMap) {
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
    if (p.x() < -250)
        p.rx() += int(periodOnScreen);
    return p;
}

}  // namespace fs::quiz
