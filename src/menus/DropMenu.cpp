/*
 * Connects the drop menu's switches to the stored settings and the current screen. A change is
 * saved through store(), then read() reloads the members from the settings and signals the view,
 * and last the screen is told if it supports map styles. The members are thus a copy of the
 * settings, not a second source.
 */
#include "menus/DropMenu.h"

#include "core/GameScreen.h"
#include "core/Global.h"
#include "core/ScreenOps.h"
#include "core/ColorText.h"
#include "menus/ColorPresets.h"

namespace fs {
namespace {
const QString kSettings = QStringLiteral("settings");

void store(const QString& key, const QVariant& value)
{
    if (Global* g = Global::instance()) {
        g->set_setting(kSettings, key, value);
        g->save_settings();
    }
}
}  // namespace

QVariantList DropMenuController::presets()
{
    QVariantList out;
    int n = 0;
    // Numbers start at 1, so the untranslated first name is "colour preset 1: sand and sky blue".
    for (const auto& p : menus::kColorPresets)
        out.append(QVariantMap{{"key", QString::fromLatin1(p.key)},
                               {"name", QCoreApplication::translate("presets", "colour preset %1: %2")
                                            .arg(++n)
                                            .arg(QCoreApplication::translate("presets", p.words))},
                               {"states", parseColorText(QString::fromLatin1(p.colors[0]))},
                               {"backdrop", parseColorText(QString::fromLatin1(p.colors[2]))}});
    return out;
}

void DropMenuController::read()
{
    const Global* g = Global::instance();
    if (!g)
        return;
    m_shadow = g->get_setting(kSettings, QStringLiteral("shadow")).toBool();
    m_showHint = g->get_setting(kSettings, QStringLiteral("showHint")).toBool();
    m_many = g->get_setting(kSettings, QStringLiteral("color256")).toBool();
    const QStringList style = g->get_setting(kSettings, QStringLiteral("mapStyle")).toStringList();
    // Stays -1 when the stored texts equal no preset. The comparison is of text, so the same
    // colour written differently does not match.
    m_preset = -1;
    for (size_t i = 0; i < menus::kColorPresets.size(); ++i)
        if (menus::kColorPresets[i].mapStyle() == style)
            m_preset = int(i);
    emit switchesChanged();
}

void DropMenuController::choosePreset(int index)
{
    if (index < 0 || index >= int(menus::kColorPresets.size()))
        return;
    store(QStringLiteral("mapStyle"), menus::kColorPresets[size_t(index)].mapStyle());
    // Choosing a preset also leaves the many-colour style, and both are saved before the screen
    // redraws.
    store(QStringLiteral("color256"), false);
    read();
    if (auto* screen = currentScreenAs<MapStyleOp>())
        screen->customColorMap();
}

void DropMenuController::chooseManyColours()
{
    // The stored mapStyle is left alone, so presetIndex still names the last matching preset.
    store(QStringLiteral("color256"), true);
    read();
    if (auto* screen = currentScreenAs<MapStyleOp>())
        screen->colorMap256();
}

void DropMenuController::setShadow(bool on)
{
    store(QStringLiteral("shadow"), on);
    read();
    if (auto* screen = currentScreenAs<MapStyleOp>())
        screen->shadowShow(on);
}

void DropMenuController::setShowHint(bool on)
{
    // Saved and signalled to the menu, with no call to the screen.
    store(QStringLiteral("showHint"), on);
    read();
}

}  // namespace fs
