/*
 * Derives the type scale and column width from an area's size; ScreenLayout recomputes them when
 * its item is resized or swapped.
 */
#include "core/ScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace fs {
namespace layout {

qreal scaleFor(const QSizeF& area)
{
    if (area.isEmpty())
        return 1;
    const bool turned = area.width() > area.height();
    const qreal w = turned ? kPhoneLong : kPhoneShort;
    const qreal h = turned ? kPhoneShort : kPhoneLong;
    const qreal deskW = turned ? kDesktopLong : kDesktopShort;
    const qreal deskH = turned ? kDesktopShort : kDesktopLong;
    // Up to 1920 x 1080 this is 1. At 3840 x 2160 it is 2, so the cap is 4 and the phone ratio of
    // 4.8 is clamped to 4.
    const qreal beyondDesktop = std::max(1.0, std::min(area.width() / deskW, area.height() / deskH));
    return std::clamp(std::min(area.width() / w, area.height() / h), 1.0, kMaxScale * beyondDesktop);
}

qreal columnWidth(const QSizeF& area, qreal margin)
{
    const bool turned = area.width() > area.height();
    const qreal phone = (turned ? kPhoneLong : kPhoneShort) * scaleFor(area);
    return std::max(0.0, std::min(phone, area.width()) - 2 * margin);
}

}  // namespace layout

void ScreenLayout::setArea(QQuickItem* area)
{
    if (m_area == area)
        return;
    // Otherwise the old item's resizes would keep calling update().
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_area = area;
    if (area) {
        connect(area, &QQuickItem::widthChanged, this, &ScreenLayout::update);
        connect(area, &QQuickItem::heightChanged, this, &ScreenLayout::update);
    }
    emit areaChanged();
    update();
}

void ScreenLayout::update()
{
    const QSizeF size = m_area ? m_area->size() : QSizeF();
    const qreal scale = layout::scaleFor(size);
    // The size is compared as well, since landscape and columnWidth can change while the scale
    // stays the same.
    if (size == m_size && scale == m_scale)
        return;
    m_size = size;
    m_scale = scale;
    emit changed();
}

}  // namespace fs
