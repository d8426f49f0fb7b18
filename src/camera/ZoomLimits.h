#pragma once
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace fs {
class MapCamera;

// A response curve: piecewise linear through points (input ascending in [0, 1]); an input
// outside [0, 1] takes the value at the nearer end.
struct ZoomCurve
{
    struct Point { double t; double z; };
    std::vector<Point> points;
    double at(double t) const;
};

// Which curve an aspect ratio (width / height) reads, and where.
struct CurveInput
{
    bool landscape;  // true: maxZoomCamPlus (a >= 1); false: maxZoomCamMinus
    double t;
};
CurveInput curveInputFor(double aspect);

// The curves are given for a layout whose shorter side is kReferenceShortSide screen units (a
// 1080-pixel phone at one unit per pixel). Qt lays out in device-independent units, so a phone
// and a tablet of one aspect differ in size; the curve value is scaled by reference/shorter side
// so the same part of the map fits every window.
inline constexpr double kReferenceShortSide = 1080.0;

struct ZoomCurves
{
    ZoomCurve plus;   // maxZoomCamPlus: landscape and square
    ZoomCurve minus;  // maxZoomCamMinus: portrait
};
// Shared by all map screens: at 0.6 x MAX_ZOOM the states' box (2702 x 1748) fills about 87% of
// the limiting side. Portrait is always width-bound (a flat constant); landscape is width-bound
// up to 1.55:1 (the curve falls as 1/a, sampled so straight pieces stay above it) and height-bound
// beyond.
const ZoomCurves& stateMapZoomCurves();

inline constexpr double kStartZoomShare = 0.6;  // the zoom a resize resets to, as a share of MAX_ZOOM

// MAX_ZOOM for a map area of size (screen units).
double maxZoomFor(const ZoomCurves& curves, QSizeF size);
// The limit rectangle of the state map for a window whose widest view (size x MAX_ZOOM) is given.
QRectF stateMapLimitsFor(QSizeF widestView);
// Sets the camera's MAX_ZOOM, zoom (0.6 x MAX_ZOOM) and limit rectangle for a window size,
// directly. Returns the aspect ratio, or 0 and no change for an empty size.
double applyZoomLimits(MapCamera* camera, QSizeF size, const ZoomCurves& curves = stateMapZoomCurves());

// Frames the fifty states in a part of the view (view coordinates, e.g. the map left free by
// the top row and the answer buttons): the zoom at which their box fits that part with a small
// margin, kept within the camera's MIN_ZOOM and MAX_ZOOM, and the box centred in it. On a tall or
// a wide window this fills the free part instead of leaving a band of sea over the map.
inline constexpr double kFrameMargin = 1.04;
double frameZoom(QSizeF box, QSizeF area);
void frameStates(MapCamera* camera, QRectF area);
// The same for any box of the map (map units): a screen that frames more than the states.
void frameBox(MapCamera* camera, QRectF area, QRectF box);
// The part of `bounds` that shows a box of `box`'s proportions largest while it meets none of
// `keepOff` (each grown by `gap`): the controls over the map take corners and columns of the
// view, and the states are framed in the room left between them. Edges are tried at the bounds
// and along every control's sides, so the answer is exact for upright rectangles. `bounds`
// itself when nothing lies in it; empty when no room is left.
QRectF freeAreaFor(QRectF bounds, const QList<QRectF>& keepOff, QSizeF box, double gap = 0);

// The zoom buttons' step: the window's longer side in pixels remapped from [100, 2600] to
// [8, 2]. Past about 3433 px the remap turns negative and the buttons would swap roles, so the
// step is kept at kMinButtonStep or more.
inline constexpr double kMinButtonStep = 0.5;
double zoomButtonStep(double longerSidePx);

}  // namespace fs
