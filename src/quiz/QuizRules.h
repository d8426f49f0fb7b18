#pragma once
#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>
#include <QStringList>
#include <QVariantMap>

#include "camera/ZoomRange.h"

// The quiz's rules stated with numbers, free of any view so tests reach them directly.
namespace fs::quiz {

// Uniform shuffle in place (the deck, the candidates).
void shuffle(QStringList& list, QRandomGenerator& rng);

// Deck: shuffles `base` in place (uniformly), clamps `levDiff` to the number of states and returns
// the first `levDiff` names in their shuffled order.
QStringList buildDeck(QStringList& base, int& levDiff, QRandomGenerator& rng);
// Practice deck: shuffles `base` in place as buildDeck does (the modes draw wrong choices from
// it) and returns the states of `practice` that `base` holds, each once, shuffled.
QStringList buildPracticeDeck(QStringList& base, const QStringList& practice, QRandomGenerator& rng);

// Rounds to the nearest whole number, halves away from zero (12.5 -> 13, -12.5 -> -13).
int roundHalfAway(double v);

// Whole percentage of right answers: 100 / all x yes, rounded halves away from zero. 0 answers: 0.
int percentage(int yes, int all);

// Recursive merge: every key of `patch` lands in `target`; where both hold a map the maps merge,
// otherwise the patch's value replaces the target's. Changes `target` and returns it.
QVariantMap& mergeDictionary(QVariantMap& target, const QVariantMap& patch);

// The green a right answer paints: hue 0.3, saturation 0.56, value uniform in [0.75, 0.95].
QColor randomGreen(QRandomGenerator& rng);

// Beige of the state shown by an open collected flag.
inline QColor highlightBeige() { return QColor::fromRgbF(0.96f, 0.96f, 0.86f); }

// Linear remap of v from [a, b] to [c, d], not clamped.
inline double remap(double v, double a, double b, double c, double d)
{
    return c + (v - a) * (d - c) / (b - a);
}

// Horizontal offset of the camera target right of a state opened from the side bar, so the
// state ends up left of the centre whatever the zoom.
inline double flagDetailShift(double zoom) { return remap(zoom, kMinZoom, kMaxZoom, 50, 900); }

// A font choice for a label that wrapped to `lines` lines. size 0 keeps the label's own font.
struct FontFit
{
    int size = 0;
    int spacing = 0;  // extra space between lines, in pixels (negative tightens)
    int face = 0;     // font asset: 0 the question font, 1 or 2 a resizable font
    bool operator==(const FontFit&) const = default;
};

// Question label: 40 for one line, 24 / -12 for two, 20 / -6 for three or more.
FontFit questionFont(int lines);
// Collected flag's strip: state name and capital.
FontFit collectedNameFont(int lines);
FontFit collectedCapitalFont(int lines);
// Hint pop-up labels: two lines -> first resizable font at 28, three or more -> second at 26.
FontFit hintLabelFont(int lines);

// Overlay point of a map point seen at `screen` (already relative to the safe-area container):
// cut to whole numbers; a point more than 250 left of the overlay is moved one on-screen map
// period to the right, onto the repeat that is visible.
QPoint overlayPoint(QPointF screen, double periodOnScreen);

// Where a hint pop-up of size `box` opens for the spot the player acted on: centred above the
// spot by `gap`, inside `free`, off every rect of `keepClear` (the bars and open strips) and `gap`
// off every rect of `avoid` (the screen boxes of the states that must stay seen). Of
// the places that qualify the one nearest that ideal wins. When nothing qualifies, in this order:
// off the bars before off the spot, off the spot before off the state, and then overlapping as
// little as possible.
inline constexpr qreal kHintGap = 24;
QRectF placeHint(QPointF spot, QSizeF box, const QRectF& free, const QList<QRectF>& keepClear, qreal gap = kHintGap,
                 const QList<QRectF>& avoid = {});

// Vertical place of a hint flag drawn at a quarter of its sheet size, centred in a 47 band.
// The keyboard's map cursor: the place whose centre comes next from centre `from` in a
// direction (dx, dy each -1, 0 or +1). Of the centres within 60 degrees either side of the
// direction, the nearest along it wins, a sideways step counting double; -1 for none.
int neighbourInDirection(const QList<QPointF>& centres, int from, QPointF direction);

inline double hintFlagY(int frameHeight) { return (47.0 - frameHeight * 0.25) / 2.0; }

}  // namespace fs::quiz
