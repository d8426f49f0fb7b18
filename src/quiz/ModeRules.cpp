/*
 * Stateless arithmetic for timings, colours, poses and rectangles; chance enters through the
 * caller's generator alone, and the copy's shift and fade share one curve.
 */
#include "quiz/ModeRules.h"

namespace fs::quiz {

namespace exclusion {

int slideMs(QRandomGenerator& rng)
{
    // The upper bound is exclusive, so the + 1 lets kSlideMaxMs itself come up: bounded(651) gives
    // 0 to 650, hence 350 to 1000.
    return kSlideMinMs + int(rng.bounded(quint32(kSlideMaxMs - kSlideMinMs + 1)));
}

QColor silhouetteColor(const QColor& backMap)
{
    return QColor::fromRgbF(float(backMap.redF() * kSilhouetteDarken), float(backMap.greenF() * kSilhouetteDarken),
                            float(backMap.blueF() * kSilhouetteDarken), backMap.alphaF());
}

QColor excludedColor()
{
    return QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1.0f);
}

double movementCurve(double t)
{
    t = qBound(0.0, t, 1.0);
    // Halfway, t = 0.5 gives 0.1875 + 0.25 = 0.4375, a little behind linear.
    return t * t * (2 - t) * 0.5 + t * 0.5;  // a touch of ease-in over the eased progress, ends at 1
}

CopyPose copyPose(double t)
{
    const double k = movementCurve(t);
    return {kCopyShift * k, 1 - k};
}

}  // namespace exclusion

namespace flagmode {

QString flagPicture(const QString& postal)
{
    return QStringLiteral(":/assets/flags/usFlag/%1.png").arg(postal.toLower());
}

double aspect(const QSize& picture)
{
    return picture.width() > 0 && picture.height() > 0 ? double(picture.width()) / picture.height() : 0;
}

QRectF shadowRect(const QRectF& picture)
{
    return {picture.topLeft(), QSizeF(picture.width() * kShadowWidth, picture.height() * kShadowHeight)};
}

}  // namespace flagmode

}  // namespace fs::quiz
