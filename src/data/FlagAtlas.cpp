/*
 * Turns flag keys into frames within the sheets or into image URLs.
 */
#include "data/FlagAtlas.h"

#include "data/FlagImages.h"

namespace fs {

QUrl FlagAtlas::toUrl(const QString& resourcePath)
{
    // A path of ":/a.png" becomes "qrc:/a.png", the form QML loads.
    return QUrl(QStringLiteral("qrc") + resourcePath);
}

QRect FlagAtlas::stateFrame(const QString& key) const
{
    // State keys are lowered first; langFrame takes its key as written.
    return m_us.frame(key.toLower()).rect();
}

QRect FlagAtlas::langFrame(const QString& key) const { return m_lang.frame(key).rect(); }

QUrl FlagAtlas::singleFlag(const QString& key) const
{
    return toUrl(UsFlagSheetClass::singleFlagPath(key.toLower()));
}

QUrl FlagAtlas::stateFlag(const QString& key) const { return stateFlagUrl(key); }
QUrl FlagAtlas::langFlag(const QString& key) const { return langFlagUrl(key); }

} // namespace fs
