#pragma once
#include <QColor>
#include <QRandomGenerator>
#include <QRectF>
#include <QSize>
#include <QString>

// Numbers of the capital, exclusion and flag modes, free of any view.
namespace fs::quiz {

// Exclusion: the map assembles over dark silhouettes, and found states drop out of it.
namespace exclusion {
// Bases start this far right of their places, transparent, and slide back after the delay.
inline constexpr double kSlideOffset = 500;
inline constexpr int kSlideDelayMs = 500;
inline constexpr int kSlideMinMs = 350;
inline constexpr int kSlideMaxMs = 1000;
// The fade-in takes this share of a base's slide.
inline constexpr double kFadeShare = 0.6;
// Silhouettes: the back-map colour darkened by 30 %.
inline constexpr double kSilhouetteDarken = 0.7;
// A found state's sliding copy: 0.3 s, up to 200 map units right, fading out.
inline constexpr int kCopyMs = 300;
inline constexpr double kCopyShift = 200;

// A base's own slide duration, uniform in [0.35, 1] s.
int slideMs(QRandomGenerator& rng);
inline int fadeMs(int slideMs) { return int(slideMs * kFadeShare + 0.5); }
QColor silhouetteColor(const QColor& backMap);
// Dark grey (0.2, 0.2, 0.2), opaque.
QColor excludedColor();

// Where the sliding copy is at eased progress t in [0, 1]: x right of the state's place, and
// opacity. The movement curve accelerates a little so the copy leaves with a push rather than
// drifting to a stop in view.
struct CopyPose
{
    double dx = 0;
    double opacity = 1;
};
double movementCurve(double t);
CopyPose copyPose(double t);
}  // namespace exclusion

// Flag mode: the flag shown over the map with a long shadow.
namespace flagmode {
inline constexpr double kShadowWidth = 3.2;
inline constexpr double kShadowHeight = 4.01;

// The state's single flag picture ("usFlag", lower-case postal code).
QString flagPicture(const QString& postal);
// Width / height of the picture; 0 for an unreadable one.
double aspect(const QSize& picture);
// The shadow: at the laid-out picture's place, 3.2 times its width and 4.01 times its height.
QRectF shadowRect(const QRectF& picture);
}  // namespace flagmode

}  // namespace fs::quiz
