#pragma once
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include <QColor>

#include "camera/ZoomRange.h"
#include "core/Progress.h"

namespace fs {
struct StateRecord;
struct CityRecord;
}  // namespace fs

// The explore map's rules stated with numbers, free of any view so tests reach them directly.
namespace fs::explore {

// Linear remap of v from [a, b] to [c, d], not clamped.
inline double remap(double v, double a, double b, double c, double d)
{
    return c + (v - a) * (d - c) / (b - a);
}

// A whole number with a comma before every group of three digits: 4001 -> "4,001".
// No locale, sign or decimals: negative numbers are not expected and print as 0.
QString digitConvert(qint64 n);

// Case-insensitive wildcard match of the whole text: '*' any run (also empty), '?' exactly one
// character, every other character itself.
bool wildcardMatch(QStringView text, QStringView pattern);
// The list search: a name is shown when it matches what was typed followed by '*', so it must
// begin with the typed text; an empty field shows everything.
inline bool searchMatches(QStringView name, QStringView typed)
{
    return wildcardMatch(name, QString(typed.toString() + u'*'));
}

// Each word's first letter upper case, the rest lower case ("new york" -> "New York").
QString titleCase(const QString& text);

// State-name labels: scale from the record's "per" remapped from [1, 600] to [0.3, 3], not
// clamped; small states ("per" below 5) start at their centre instead of being centred on it.
inline double nameLabelScale(double per) { return remap(per, 1, 600, 0.3, 3); }
inline constexpr double kNameFromCentrePer = 5;
// Top-left corner of a label `width` wide (before scaling) for a state centre.
QPointF nameLabelPosition(QPointF centre, double width, double per);

// Map colourings: the gradient position of a population or area, not clamped (the gradient
// holds its end colours beyond [0, 1]).
inline double populationShade(qint64 pop) { return remap(double(pop), 600000, 39000000, 0, 1); }
inline double territoryShade(qint64 km) { return remap(double(km), 10000, 1200000, 0, 1); }

// The progress colouring: one colour per class, from pale (never asked) through amber (often
// missed) to deep teal (mastered); amber and teal stay apart for red-green colour blindness, and
// clear of the red of a highlighted state.
QColor progressColor(progress::Level level);
// The class's translation key ("ui"), in legend order.
const char* progressKey(progress::Level level);
inline constexpr progress::Level kProgressLevels[] = {progress::Level::NeverAsked, progress::Level::OftenMissed,
                                                      progress::Level::MostlyRight, progress::Level::Mastered};

// List bars: targets as a fraction of a full bar (may pass 1), and what the bar shows.
inline double populationBar(qint64 pop) { return remap(double(pop), 600000, 39000000, 0.1, 1); }
inline double territoryBar(qint64 km) { return remap(double(km), 10000, 1200000, 0.05, 1); }
inline double barFill(double target) { return target > 1 ? 1 : target; }

// The west-to-east wave of markers and city icons: start delay in seconds from the map x.
double markerDelay(double x);
// City icons: scale by population, 0.4 at 100,000 or fewer to 0.8 at 1,000,000 or more.
double cityScale(qint64 population);
// Capital cities' dot, which no style recolours.
inline constexpr const char* kCapitalDot = "#5b5b5b";

// Camera flight to a focused place: the target lies this many map units right of the place,
// so the place ends up left of the view's centre with room for the banner; a banner grown by
// the layout scale `unit` gets as much more room.
inline double focusOffset(double zoom, double unit = 1) { return remap(zoom, kMinZoom, kMaxZoom, 50, 900) * unit; }
inline constexpr int kFlightMs = 1000;

// The zoom buttons zoom in single pinches of this relative change (spread 200): x0.833 in,
// x1.25 out per press.
inline constexpr double kZoomStepChange = 40;

// A row tap blocks map taps and further rows this long (a map tap blocks for 0.2 s), so a
// double tap on a row does not restart the flight; in "cities" and "flags" rows are not blocked.
inline constexpr int kRowTapBlockMs = 400;

// Banner following its anchor: the anchor's screen point less the safe-area corner (whole
// units, cut toward zero); more than 250 left of the container (grown by the layout scale
// `unit`, as the banner is), it moves to the next repeat, one on-screen map period `span` to
// the right.
inline constexpr double kBannerWrapX = -250;
QPointF bannerPosition(QPointF anchorScreen, QPointF offsetSafe, double span, double unit = 1);
// Banners are drawn at this scale of their layout on a phone, times the layout scale.
inline constexpr double kBannerScale = 0.6;

// State banner's shadow: its final horizontal scale from the flag's width / height.
inline double shadowScale(double ratio) { return remap(ratio, 1, 2, 0.82, 1); }

// The Wikidata site of a language: its first two characters and "wiki" ("pt_BR" -> "ptwiki");
// the game's own language's site when the code names no language ("C", "POSIX", empty).
inline constexpr const char* kFallbackSite = "enwiki";
QString siteKey(const QString& language);

// List orders: states by population and by area, descending (ties keep table order), and the
// city keys by character code.
QStringList populationOrder(const QList<StateRecord>& states);
QStringList areaOrder(const QList<StateRecord>& states);
QStringList cityOrder(const QList<CityRecord>& cities);
// What a city row shows after the name: the state's postal code, or "D.C." itself.
QString cityRowCode(const CityRecord& city, const QList<StateRecord>& states);

// Swipe-to-close of the list panel.
struct PanelSwipe
{
    static constexpr double kMaxDrift = 35;   // vertical drift that ends a swipe, on a phone
    static constexpr int kBackMs = 300;       // snap back
    static constexpr int kOutMs = 120;        // throw out
    static constexpr int kHideMs = 130;       // hide after a throw
    static constexpr int kSettleMs = 350;     // marks cleared, open button enabled again

    enum class Mark { None, Back, Forward };
    double openX = 0;  // the panel's x when fully open
    double width = 0;   // as seen, in the same units as the points
    bool pressed = false;
    QPointF start;
    Mark mark = Mark::None;
    double unit = 1;    // the layout scale the panel is drawn at: the drift grows with it

    void press(QPointF p);
    // The panel's new x for a drag to q, or nothing when the drag moves nothing.
    std::optional<double> drag(QPointF q);
    // Where the panel goes on release: its open x, openX + width, or nothing (no mark).
    std::optional<double> release();
};

// Font fitting by line count. size 0 keeps the layout's font.
struct TextFit
{
    int size = 0;
    int bottomSpacing = 0;
    int lineSpacing = 0;
    bool operator==(const TextFit&) const = default;
};
TextFit bannerTitleFit(int lines);
TextFit bannerLineFit(int lines);
TextFit bigFlagNameFit(int lines);
// List rows: 0 keeps the layout's font, 1..3 the resizable fonts "resize1".."resize3".
int rowFontFace(int lines);

}  // namespace fs::explore
