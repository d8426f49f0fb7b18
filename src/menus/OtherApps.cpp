#include "menus/OtherApps.h"

#include <cmath>

#include "core/BuildConfig.h"
#include "core/UrlOpener.h"

namespace fs {

namespace menus {
int boxesPerRow(qreal layoutWidth, qreal boxWidth)
{
    if (!(boxWidth > 0) || !(layoutWidth > 0))
        return 0;
    return int(std::floor(layoutWidth / boxWidth));
}
}  // namespace menus

QVariantList OtherAppsController::apps()
{
    QVariantList out;
    for (const auto& a : build::kOtherApps)
        out.append(QVariantMap{{"name", QString::fromUtf8(a.name)},
                               {"about", QString::fromUtf8(a.about)},
                               {"url", QString::fromUtf8(a.url)}});
    return out;
}

bool OtherAppsController::openApp(int index)
{
    if (index < 0 || index >= int(std::size(build::kOtherApps)))
        return false;
    return UrlOpener::open(QUrl(QString::fromUtf8(build::kOtherApps[index].url), QUrl::StrictMode));
}

}  // namespace fs
