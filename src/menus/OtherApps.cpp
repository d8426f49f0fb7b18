/*
 * Works out the size of the other-apps boxes and hands the app list to QML. The layout arithmetic
 * sits in plain functions under menus, and the controller only wraps the result in a map. The list
 * and openApp() read the same build::kOtherApps, so an index into apps() is the index openApp()
 * expects.
 */
#include "menus/OtherApps.h"

#include <algorithm>
#include <cmath>

#include "core/BuildConfig.h"
#include "core/UrlOpener.h"

namespace fs {

namespace menus {
int boxesPerRow(qreal layoutWidth, qreal boxWidth)
{
    // Written as negated tests so that NaN also gives 0.
    if (!(boxWidth > 0) || !(layoutWidth > 0))
        return 0;
    return int(std::floor(layoutWidth / boxWidth));
}

AppBox appBox(QSizeF room, qreal scale)
{
    const qreal w = room.width(), h = room.height();
    const auto sized = [](qreal width) {
        // The unit never drops below 1: a 300 wide box stays 212 high, a 540 wide one gets unit
        // 1.5 and height 318.
        const qreal unit = std::max<qreal>(1, width / kAppBoxWidth);
        return AppBox{width, std::round(kAppBoxHeight * unit), unit};
    };
    const qreal phone = kAppBoxWidth * scale;
    if (!(w > 0))
        return sized(phone);
    if (w <= h)
        return sized(std::min(phone, w));
    // With room 800 x 360 and scale 1.5 the box is 360 wide, two to a row. Two rows need 424, more
    // than 360, so the third, 266, is taken. Three then share the row, and as 360 is at least 266
    // * 1.2 they stand tall at 306.
    const AppBox wide = sized(std::min({phone, w, std::max(kAppBoxWidth, w / 3)}));
    const int perRow = std::max(1, boxesPerRow(w, wide.width));
    const int rows = (3 + perRow - 1) / perRow;
    const qreal third = std::floor(w / 3);  // whole units: three of them always fit the row
    AppBox b = wide;
    if (rows > 1 && rows * wide.height > h && third >= kMinAppBoxWidth)
        b = sized(third);
    if (boxesPerRow(w, b.width) >= 3 && h >= b.width * kMinTallAppBoxRatio) {
        b.height = std::round(std::min(h, b.width * kTallAppBoxRatio));
        b.tall = true;
    }
    return b;
}
}  // namespace menus

QVariantMap OtherAppsController::appBox(qreal roomWidth, qreal roomHeight, qreal scale)
{
    const menus::AppBox b = menus::appBox(QSizeF(roomWidth, roomHeight), scale);
    return {{"width", b.width}, {"height", b.height}, {"unit", b.unit}, {"tall", b.tall}};
}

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
