#include "menus/MenuRules.h"

#include <cmath>

#include "core/Navigation.h"
#include "core/GameScreen.h"
#include "core/ScreenOps.h"
#include "core/Translation.h"

#include <QLocale>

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

}  // namespace fs::menus

namespace fs::menus {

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

QString MenuRules::upper(const QString& text) const
{
    const QString code = Translation::instance() ? Translation::instance()->locale() : QString();
    return (code.isEmpty() ? QLocale() : QLocale(code)).toUpper(text);
}

}  // namespace fs::menus
