/*
 * Applies a chosen language and works out which row is in force. choose() switches the texts,
 * stores the code and then tells its listeners; the delay it starts ends in done(). current()
 * keeps no state of its own: it derives the row afresh from the stored setting and the device
 * locale.
 */
#include "menus/LanguageChooser.h"

#include "core/GameScreen.h"
#include "core/Device.h"
#include "core/Global.h"
#include "core/ScreenOps.h"
#include "core/Translation.h"
#include "menus/Delay.h"
#include "menus/LanguageTable.h"

namespace fs {

LanguageChoice::LanguageChoice(QObject* parent) : QObject(parent), m_close(new Delay(this))
{
    connect(m_close, &Delay::triggered, this, &LanguageChoice::done);
}

int LanguageChoice::count() const
{
    return int(menus::kLanguages.size());
}

QVariantList LanguageChoice::languages()
{
    QVariantList out;
    for (const auto& row : menus::kLanguages)
        out.append(QVariantMap{{"flag", QString::fromLatin1(row.flag)},
                               {"name", QString::fromUtf8(row.name)},
                               {"code", QString::fromLatin1(row.code)}});
    return out;
}

int LanguageChoice::current()
{
    const Global* g = Global::instance();
    const QString lang = g ? g->get_setting(QStringLiteral("settings"), QStringLiteral("lang")).toString() : QString();
    const auto& row = menus::languageRow(menus::shownLanguageCode(lang, Device::locale()));
    // The row's distance from the array's start is its index: "fr" gives 2. This needs row to be a
    // reference into kLanguages; a copy would have an unrelated address.
    return int(&row - menus::kLanguages.data());
}

void LanguageChoice::choose(int row)
{
    if (row < 0 || row >= count())
        return;
    // m_picked starts at -1, so the first choice counts as a move even onto the language already
    // shown.
    const bool moved = m_picked != row;
    m_picked = row;
    const QString code = QString::fromLatin1(menus::kLanguages[size_t(row)].code);
    Translation::instance()->setLocale(code);
    if (Global* g = Global::instance()) {
        g->set_setting(QStringLiteral("settings"), QStringLiteral("lang"), code);
        g->save_settings();
    }
    if (moved)  // once stored, so `current` follows too
        emit pickedChanged();
    if (auto* screen = currentScreenAs<SetLangFlagOp>())
        screen->setLangFlag();
    if (!m_close->running())  // closes 0.2 s after the first choice, however many follow
        m_close->start(kCloseDelayMs);
}

}  // namespace fs
