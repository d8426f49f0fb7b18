/*
 * Picks a language code and finds its row by exact match; a device locale "el_GR" gives "el",
 * which falls back to English.
 */
#include "menus/LanguageTable.h"

namespace fs::menus {

QString shownLanguageCode(const QString& langSetting, const QString& deviceLocale)
{
    return langSetting.size() > 1 ? langSetting : deviceLocale.left(2);
}

const LanguageRow& languageRow(const QString& code)
{
    for (const LanguageRow& row : kLanguages)
        if (code == QLatin1String(row.code))
            return row;
    return kLanguages.front();
}

}  // namespace fs::menus
