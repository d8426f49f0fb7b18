#include "menus/MenuRules.h"

#include <algorithm>
#include <cmath>

#include "core/Navigation.h"
#include "core/GameScreen.h"
#include "core/ScreenOps.h"
#include "core/Translation.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QQuickItem>

#include "data/Fonts.h"

namespace fs::menus {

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

QString timeText(qint64 ms)
{
    const qint64 t = qMax<qint64>(0, ms);
    return QString::asprintf("%01d:%02d.%d", int(t / 60000 % 60), int(t / 1000 % 60), int(t / 100 % 10));
}

double gradientPosition(int i, int n)
{
    return n > 1 ? double(i) / (n - 1) : 0.0;
}

FontPick modeTitleFont(int lines)
{
    if (lines >= 3)
        return {QStringLiteral("resize2"), 14};
    if (lines == 2)
        return {QStringLiteral("resize1"), 16};
    return {};
}

FontPick exploreCaptionFont(int lines)
{
    if (lines >= 3)
        return {QStringLiteral("resize2"), 16};
    if (lines == 2)
        return {QStringLiteral("resize1"), 20};
    return {};
}

FontPick choiceLabelsFont(int easyLines, int hardLines)
{
    if (easyLines == 2 || hardLines == 2)
        return {QStringLiteral("resize1"), 24};
    return {};
}

void fitLabels(const QList<QQuickItem*>& labels, int baseSize, double scale,
               const std::function<FontPick(const QList<int>&)>& pick)
{
    auto setFont = [](QQuickItem* l, const QString& role, int size) {
        QFont f = l->property("font").value<QFont>();  // keeps weight and the rest
        f.setFamily(gameFont(role, size).family());
        f.setPixelSize(size);
        l->setProperty("font", f);
    };
    QList<int> lines;
    for (QQuickItem* l : labels) {
        if (!l)
            return;
        setFont(l, QStringLiteral("question"), baseSize);
        lines << l->property("lineCount").toInt();
    }
    const FontPick p = pick(lines);
    if (p.size <= 0)
        return;
    for (QQuickItem* l : labels)
        setFont(l, p.asset, int(std::lround(p.size * scale)));
}

}  // namespace fs::menus

namespace fs::menus {

void MenuRules::fitModeTitle(QQuickItem* title, int baseSize, int lines, double scale) const
{
    fitLabels({title}, baseSize, scale, [lines](const QList<int>&) { return menus::modeTitleFont(lines); });
}

void MenuRules::fitChoiceLabels(QQuickItem* easy, QQuickItem* hard, int baseSize, double scale) const
{
    fitLabels({easy, hard}, baseSize, scale,
              [](const QList<int>& n) { return menus::choiceLabelsFont(n.value(0), n.value(1)); });
}

void MenuRules::back() const
{
    if (auto* op = currentScreenAs<ShowInterAdOp>()) {
        op->showInterAd();
        return;
    }
    openScreen(QStringLiteral("mainMenu"));
}

}  // namespace fs::menus

namespace fs::menus {

MenuRules::MenuRules(QObject* parent) : QObject(parent)
{
    if (Translation* t = Translation::instance())
        connect(t, &Translation::localeChanged, this, &MenuRules::languageChanged);
}

TwoPartCaption joinCaption(const QString& pattern, const QString& place, const QString& action)
{
    // A pattern that lost a placeholder is no pattern: the Latin one then.
    const bool whole = pattern.contains(QLatin1String("%1")) && pattern.contains(QLatin1String("%2"));
    const QString p = whole ? pattern : QStringLiteral("%1. %2");
    const qsizetype one = p.indexOf(QLatin1String("%1")), two = p.indexOf(QLatin1String("%2"));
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

TwoPartCaption MenuRules::exploreCaptionParts() const
{
    //: Joins the two parts of the explore button's caption: %1 the country, %2 "explore map".
    //: Use the language's own separator (Japanese "%1・%2", Chinese "%1 · %2": their full stop
    //: ends sentences, not the parts of a heading).
    const QString pattern = QCoreApplication::translate("ui", "%1. %2");
    return joinCaption(pattern, upper(QCoreApplication::translate("ui", "united states")),
                       upper(QCoreApplication::translate("ui", "explore map")));
}

QString MenuRules::upper(const QString& text) const
{
    const QString code = Translation::instance() ? Translation::instance()->locale() : QString();
    return (code.isEmpty() ? QLocale() : QLocale(code)).toUpper(text);
}

}  // namespace fs::menus
