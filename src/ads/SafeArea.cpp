/*
 * Maps the safe area from window pixels to screen units and gives a container item that place and
 * size, less the advert banner. The full pass in recompute() stores the height without the banner,
 * then ends in applyBannerInset(), which derives the item's height from the stored value. Banner
 * signals run just that last step, while a resized parent runs the full pass.
 */
#include "ads/SafeArea.h"

#include <QQuickWindow>
#include <cmath>

#include "ads/AdService.h"
#include "ads/Platform.h"

namespace fs {
namespace {
int remapCut(qreal v, qreal from, qreal to)
{
    // Cuts towards zero: 100 px of 1080 on a 450-unit side is 41.67, so 41. A zero window side
    // gives 0 instead of a division by zero.
    return from > 0 ? int(std::trunc(v * to / from)) : 0;
}
}  // namespace

QRect safeRectUnits(const QRect& safePx, const QSize& windowPx, const QSizeF& screenUnits)
{
    const qreal W = windowPx.width(), H = windowPx.height();
    return QRect(remapCut(safePx.x(), W, screenUnits.width()), remapCut(safePx.y(), H, screenUnits.height()),
                 remapCut(qMin<qreal>(safePx.width(), W), W, screenUnits.width()),
                 remapCut(qMin<qreal>(safePx.height(), H), H, screenUnits.height()));
}

int bannerUnits(int bannerPx, int windowHeightPx, qreal screenHeightUnits)
{
    return remapCut(qMax(0, bannerPx), windowHeightPx, screenHeightUnits);
}

SafeContent::SafeContent(QQuickItem* parent) : QQuickItem(parent)
{
    connect(AdService::instance(), &AdService::bannerLoaded, this, &SafeContent::applyBannerInset);
    connect(AdService::instance(), &AdService::bannerHeightChanged, this, &SafeContent::applyBannerInset);
}

void SafeContent::componentComplete()
{
    QQuickItem::componentComplete();
    followArea();
    recompute();
}

void SafeContent::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Sized as soon as it hangs in its screen, before the screen's views complete: what they
    // lay out inside it is laid out once, at the screen's size (not first at zero size and the
    // smallest layout scale, then again).
    if (change == ItemParentHasChanged && data.item) {
        followArea();
        recompute();
    }
}

void SafeContent::followArea()
{
    // The old connections go first, so a moved item stops following its former parent and a second
    // call doesn't double the recomputing.
    disconnect(m_areaWidth);
    disconnect(m_areaHeight);
    if (QQuickItem* area = parentItem()) {
        m_areaWidth = connect(area, &QQuickItem::widthChanged, this, &SafeContent::recompute);
        m_areaHeight = connect(area, &QQuickItem::heightChanged, this, &SafeContent::recompute);
    }
}

QSizeF SafeContent::screenUnits() const
{
    if (parentItem())
        return parentItem()->size();
    return window() ? QSizeF(window()->size()) : QSizeF();
}

void SafeContent::recompute()
{
    const auto report = platform::safeArea(window());
    const QRect r = safeRectUnits(report.safePx, report.windowPx, screenUnits());
    setPosition(r.topLeft());
    setSize(r.size());
    // The stored height must be current before applyBannerInset() runs, since that subtracts the
    // banner from it.
    if (m_safeHeight != r.height()) {
        m_safeHeight = r.height();
        emit safeHeightChanged();
    }
    applyBannerInset();
}

void SafeContent::applyBannerInset()
{
    const auto report = platform::safeArea(window());
    const int b = bannerUnits(AdService::instance()->bannerHeightPx(), report.windowPx.height(), screenUnits().height());
    // Starts from the stored height, not the item's present one, so repeated signals don't shrink
    // it further: 760 with a 50-unit banner gives 710 each time.
    setHeight(qMax(0, m_safeHeight - b));
}

}  // namespace fs
