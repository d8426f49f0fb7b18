#include "menus/MenuFonts.h"

#include <QCoreApplication>
#include <QTextLayout>
#include <cmath>

#include "core/ScreenLayout.h"
#include "core/TypeScale.h"
#include "data/Fonts.h"
#include "menus/MenuRules.h"

namespace fs::menus {
namespace {

QString ui(const char* key)
{
    return QCoreApplication::translate("ui", key);
}

QFont sized(const QString& role, qreal px)
{
    return gameFont(role, int(px));
}

}  // namespace

QList<MenuText> menuTexts(const QSizeF& area)
{
    const qreal s = layout::scaleFor(area);
    auto px = [s](int base) { return std::round(base * s); };
    const QString bold = QStringLiteral("question");
    const QString plain = QStringLiteral("text");

    QString titles;
    for (const auto& m : kModes)
        titles += ui(m.title) + QLatin1Char(' ');
    const MenuRules rules;
    const QString caption = rules.exploreCaption();
    const FontPick twoLineTitle = modeTitleFont(2);

    return {
        {sized(bold, px(type::kTitle)), QStringLiteral("Fifty States")},
        {sized(bold, px(type::kCaption)), ui("other apps")},
        {sized(bold, px(type::kLabel)), caption},
        {sized(bold, px(type::kBody)), titles + QStringLiteral("0123456789%")},
        {sized(twoLineTitle.asset, px(twoLineTitle.size)), titles},
        // The loading line (its height while it is still empty).
        {sized(plain, px(type::kCaption)), ui("loading") + QStringLiteral("...")},
        // The house banner below the menu.
        {sized(bold, px(type::kCaption)), ui("More geography games from us")},
        {sized(bold, px(type::kCaption)), ui("Ad")},
    };
}

QList<QFont> warmMenuFonts(const QSizeF& area, const std::function<void()>& between)
{
    QList<QFont> fonts;
    for (const MenuText& t : menuTexts(area)) {
        // What a Text item does with it: one line laid out (the engine, its fallbacks for the
        // glyphs the face lacks, and the shaping).
        QTextLayout layout(t.text, t.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        fonts.append(t.font);
        if (between)
            between();
    }
    return fonts;
}

}  // namespace fs::menus
