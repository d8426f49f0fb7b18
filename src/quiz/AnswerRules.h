#pragma once
#include <QColor>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>
#include <QStringList>
#include <array>

#include "quiz/QuizRules.h"

// Rules of the two quizzes answered off the map, with the answers on screen: six name buttons,
// or four flags drawn on the map. Free of any view so tests reach them directly.
namespace fs::quiz {

// --- six states -------------------------------------------------------------------------------

// How the six answer buttons are grouped for a window shape (width / height).
struct AnswerGrid
{
    int columns = 3;
    int yOffset = 0;          // the grid's vertical offset (negative moves it up)
    int minButtonHeight = 50;
    bool operator==(const AnswerGrid&) const = default;
};
AnswerGrid layoutAnswerGrid(double aspect);

// The camera aims this far below the asked state, so the state is seen above the middle of the
// screen (above the buttons) at any zoom: the zoom remapped from [0.4, 6.2] to [50, 600].
inline double sixStateLift(double zoom) { return remap(zoom, 0.4, 6.2, 50, 600); }

// The orange pulse of the asked state: orange, 20 % darker, orange; looped at a fifth of its speed.
inline QColor pulseOrange() { return QColor::fromRgbF(1.0f, 0.55f, 0.0f); }
inline QColor pulseOrangeDark() { return QColor::fromRgbF(0.8f, 0.44f, 0.0f); }
inline constexpr double kPulseSpeed = 0.2;

// Ripple of an answer button: light green for a right answer, light pink for a wrong one.
inline QColor rightRipple() { return QColor(0x90, 0xEE, 0x90); }
inline QColor wrongRipple() { return QColor(0xFF, 0xB6, 0xC1); }
inline constexpr int kAnswerRippleGrowMs = 250;
inline constexpr int kAnswerRippleCollapseAtMs = 300;
inline constexpr int kAnswerRippleRemoveAtMs = 330;

// Answer button caption: the first resizable font at 30; 22 with tighter lines on two lines,
// 16 on three or more.
FontFit answerButtonFont(int lines);

// --- four flags -------------------------------------------------------------------------------

inline constexpr int kGuessCount = 4;
// The box a candidate flag is laid out in, in map units.
inline constexpr QSizeF kFlagBox{200, 120};

// One corner slot around a candidate state.
struct GuessSlot
{
    QPointF direction;    // the line's way out: (-1 | +1, -1 | +1)
    QPointF lineEnd;      // from the state's centre
    QPointF flagOffset;   // the flag box's top-left corner, from the state's centre
    Qt::Alignment align;  // where the picture sits in the box: the corner the line reaches
};
// Slots 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
const GuessSlot& guessSlot(int slot);
// The flag box's top-left corner from the state's centre for a box grown `boxScale` times (its
// corner nearest the state stays on the line's end): the slot's flagOffset at 1.
QPointF guessFlagOffset(int slot, double boxScale);
// How much larger than 200 x 120 a question's flag boxes are drawn at a zoom so that the
// narrowest of their pictures (map units, at 1) is seen kMinGuessFlagPx wide: 1 once it is.
inline constexpr double kMinGuessFlagPx = 48;
double guessBoxScale(double zoom, double narrowestPicture);

// Which candidate takes each slot: the two northernmost (smallest y) take the top corners, and
// within each pair the western one (smaller x) the left corner. Returns candidate indices by slot.
std::array<int, kGuessCount> assignGuessSlots(const std::array<QPointF, kGuessCount>& centres);

// A picture of aspect ratio `aspect` (width / height) fitted into `box` and aligned in it.
QRectF pictureInBox(QSizeF box, double aspect, Qt::Alignment align);
// The long shadow's rectangle for a flag picture: at the picture, at least 3.2 x 4.1 its size.
QRectF flagShadowRect(const QRectF& picture);
// A candidate flag scales about a quarter of the sum of its picture's corners.
inline QPointF flagPivot(const QRectF& picture) { return (picture.topLeft() + picture.bottomRight()) / 4.0; }

// The flag hit test's fold: flags exist on one repeat of the map only. When that repeat's right
// edge is on screen (left of `windowWidth`) and the tap lies right of it, the tap moves one
// on-screen repeat to the left. Screen x in, screen x out.
double foldTapX(double tapX, double rightEdgeX, double windowWidth, double periodOnScreen);

// Candidate lines and flags on the animation clock (milliseconds).
namespace guess {
inline constexpr int kLineDelayMs = 500;
inline constexpr int kLineGrowMs = 150;   // sine, ease-in
inline constexpr double kLineStart = 0.01;
inline constexpr double kDotRadius = 6;   // times the growth, map units
inline constexpr int kFlagDelayMs = 400;
inline constexpr int kFlagMoveMs = 500;   // cubic, ease-out, with the fade-in
inline constexpr int kBounceMs = 120;     // down cubic out, back cubic in, 120 ms apart
inline constexpr double kBounceScale = 0.92;
inline constexpr int kFlashMs = 120;      // the wrong overlay: up cubic out, down cubic in
inline constexpr double kFlashOpacity = 0.6;
inline constexpr int kFadeOutMs = 300;    // cubic, ease-out, then removed
}  // namespace guess

// --- both -------------------------------------------------------------------------------------

// `named` plus n - 1 other names of `all`: `all` is shuffled, walked from its start skipping
// `named`, and the n names are shuffled. Fewer when `all` runs out.
QStringList candidates(const QString& named, QStringList all, int n, QRandomGenerator& rng);

}  // namespace fs::quiz
