/*
 * Works out what the main menu shows: scores, times, font picks, label fits and the two-part
 * caption. The free functions do the arithmetic on plain values; the MenuRules singleton hands
 * them to QML and adds what depends on the running game, such as the locale, the translations and
 * the current screen. A change of language is passed on as its own signal, so that bindings read
 * the captions again.
 */
#include "menus/MenuRules.h"

#include <algorithm>
#include <cmath>

#include "core/Navigation.h"
#include "core/GameScreen.h"
#include "core/ScreenOps.h"
#include "core/Translation.h"
#include "menus/MenuCircles.h"
#include "menus/ModePictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QQuickItem>

#include "core/TypeScale.h"
#include "data/Fonts.h"
#include <QFontMetricsF>

namespace fs::menus {

// The mean is taken before cutting: 85.5 and 90.5 show as 85 and 90, but percent is 88, not the 87
// the cut values would give. `played` looks at the uncut sum too, so a score of 0.4 counts as
// played though it shows as 0.
ModeScores modeScores(const QVariantMap& scoreDict, const QString& region, const QString& modeKey)
{
    const QVariantMap levels = scoreDict.value(region).toMap();
    ModeScores s;
    const double easy = levels.value(modeKey + QLatin1String("easy"), 0.0).toDouble();
    const double hard = levels.value(modeKey + QLatin1String("hard"), 0.0).toDouble();
    s.easy = int(std::trunc(easy));
    s.hard = int(std::trunc(hard));
    s.percent = int(std::trunc((easy + hard) / 2));
    s.played = easy + hard > 0;
    return s;
}

// Negative times count as 0, and tenths are cut, not rounded: 3725480 ms is 62 minutes, 5 seconds
// and 4 tenths, shown as "2:05.4".
QString timeText(qint64 ms)
{
    const qint64 t = qMax<qint64>(0, ms);
    return QString::asprintf("%01d:%02d.%d", int(t / 60000 % 60), int(t / 1000 % 60), int(t / 100 % 10));
}

// Of five circles, i = 0, 2 and 4 give 0, 0.5 and 1. A single circle would divide by zero, so it
// takes the start.
double gradientPosition(int i, int n)
{
    return n > 1 ? double(i) / (n - 1) : 0.0;
}

FontPick modeTitleFont(int lines)
{
    if (lines >= 3)
        return {QStringLiteral("resize2"), type::kSmall};
    if (lines == 2)
        return {QStringLiteral("resize1"), type::kCaption};
    return {};
}

FontPick exploreCaptionFont(int lines)
{
    if (lines >= 3)
        return {QStringLiteral("resize2"), type::kCaption};
    if (lines == 2)
        return {QStringLiteral("resize1"), type::kBody};
    return {};
}

FontPick choiceLabelsFont(int easyLines, int hardLines)
{
    if (easyLines == 2 || hardLines == 2)
        return {QStringLiteral("resize1"), type::kLabel};
    return {};
}

// Tries the joined line at the font's own size first, and shrinks only in the two-line shape. The
// font must have its size in pixels, since pixelSize() is -1 for one set in points.
ChoiceFit fitChoiceLabels(QFont font, qreal width, qreal height, qreal lineHeight,
                          const QStringList& names, const QStringList& scores, int minSize)
{
    // Written as !(width > 0) so that NaN is turned away along with zero and negative widths. The
    // lists must be equally long because widest() pairs them by index.
    ChoiceFit fit{font.pixelSize(), false};
    if (!(width > 0) || names.size() != scores.size())
        return fit;
    // The widest line both labels take: joined, "name score"; else a word of a name or a score.
    const auto widest = [&](const QFontMetricsF& m, bool joined) {
        qreal w = 0;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (joined) {
                w = std::max(w, m.horizontalAdvance(names[i] + QLatin1Char(' ') + scores[i]));
                continue;
            }
            w = std::max(w, m.horizontalAdvance(scores[i]));
            for (const QString& word : names[i].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                w = std::max(w, m.horizontalAdvance(word));
        }
        return w;
    };
    fit.lineWidth = widest(QFontMetricsF(font), true);
    if (fit.lineWidth <= width)
        return fit;
    fit.twoLines = true;
    // Stops at the first size that fits both ways. With lineHeight 0.9 and a box 40 high, a font
    // height of 23 needs 41.4 and shrinks on, while 22 needs 39.6 and fits. minSize itself is
    // taken untested, so the text can still be too big there.
    for (; fit.size > minSize; --fit.size) {
        font.setPixelSize(fit.size);
        const QFontMetricsF m(font);
        if (widest(m, false) <= width && 2 * m.height() * lineHeight <= height)
            break;
    }
    // When the loop runs out, the font still has the last size tried, one above fit.size, so it is
    // set again before measuring.
    font.setPixelSize(fit.size);
    fit.lineWidth = widest(QFontMetricsF(font), false);
    return fit;
}

}  // namespace fs::menus

namespace fs::menus {

// The easy label comes first in both lists, which keeps each name with its score. The smallest
// size grows with the card: a scale of 1.5 gives 18 pixels.
QVariantMap MenuRules::choiceFit(const QString& easyName, const QString& hardName, const QString& easyScore,
                                 const QString& hardScore, qreal width, qreal height, int baseSize,
                                 double scale) const
{
    const ChoiceFit f = fitChoiceLabels(gameFont(QStringLiteral("question"), baseSize), width, height, 0.9,
                                        {easyName, hardName}, {easyScore, hardScore},
                                        int(std::lround(12 * scale)));
    return {{"size", f.size}, {"twoLines", f.twoLines}, {"lineWidth", f.lineWidth}};
}

void MenuRules::back() const
{
    if (auto* op = currentScreenAs<ShowInterAdOp>()) {
        op->showInterAd();
        return;
    }
    openScreen(Screen::MainMenu);
}

}  // namespace fs::menus

namespace fs::menus {

// Without a Translation at this moment nothing is connected, and languageChanged is not emitted
// for one made later.
MenuRules::MenuRules(QObject* parent) : QObject(parent)
{
    if (Translation* t = Translation::instance())
        connect(t, &Translation::localeChanged, this, &MenuRules::languageChanged);
}

// "%1. %2" with UNITED STATES and EXPLORE MAP is cut at index 4, giving the lines "UNITED STATES."
// and "EXPLORE MAP". The separator stays with the first line, and trimming drops the space after
// it.
TwoPartCaption joinCaption(const QString& pattern, const QString& place, const QString& action)
{
    // A pattern that lost a placeholder is no pattern: the Latin one then.
    const bool whole = pattern.contains(QLatin1String("%1")) && pattern.contains(QLatin1String("%2"));
    const QString p = whole ? pattern : QStringLiteral("%1. %2");
    const qsizetype one = p.indexOf(QLatin1String("%1")), two = p.indexOf(QLatin1String("%2"));
    // The later placeholder marks the break, so a pattern that puts %2 first breaks before %1.
    const qsizetype cut = std::max(one, two);
    const auto fill = [&](QString part) {
        // One pass, so a part that itself holds "%2" is left as it is.
        QString out;
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (part[i] == QLatin1Char('%') && i + 1 < part.size() && (part[i + 1] == QLatin1Char('1') || part[i + 1] == QLatin1Char('2'))) {
                out += part[i + 1] == QLatin1Char('1') ? place : action;
                ++i;
            } else {
                out += part[i];
            }
        }
        return out;
    };
    return {fill(p), fill(p.left(cut)).trimmed(), fill(p.mid(cut)).trimmed()};
}

// Only the parts are put in upper case; the translated pattern keeps its own letters.
TwoPartCaption MenuRules::exploreCaptionParts() const
{
    //: Joins the two parts of the explore button's caption: %1 the country, %2 "explore map".
    //: Use the language's own separator (Japanese "%1・%2", Chinese "%1 · %2": their full stop
    //: ends sentences, not the parts of a heading).
    const QString pattern = QCoreApplication::translate("ui", "%1. %2");
    return joinCaption(pattern, upper(QCoreApplication::translate("ui", "united states")),
                       upper(QCoreApplication::translate("ui", "explore map")));
}

// The menus:: is needed: the method hides the free function of the same name and would call
// itself.
int MenuRules::modePictureSide(qreal unit) const
{
    return menus::modePictureSide(unit);
}

QVariantList MenuRules::decorCircles() const
{
    QVariantList circles;
    // The inner list is wrapped in a QVariant because append() given a bare QVariantList adds its
    // elements one by one, which would flatten the circles into a single row of numbers.
    for (const DecorCircle& c : kDecorCircles)
        circles.append(QVariant(QVariantList{c.x, c.y, c.diameter}));
    return circles;
}

// With no translation or an empty locale code, the default QLocale decides.
QString MenuRules::upper(const QString& text) const
{
    const QString code = Translation::instance() ? Translation::instance()->locale() : QString();
    return (code.isEmpty() ? QLocale() : QLocale(code)).toUpper(text);
}

}  // namespace fs::menus
