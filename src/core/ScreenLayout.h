#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSizeF>
#include <cmath>

namespace fs {

// The layout rules every screen shares, so a phone, a tablet and a desktop window all get a
// layout that uses their room: every screen is drawn as on a phone (450 x 800 held upright,
// 800 x 450 turned), with its type and controls grown by one scale, inside one content column.
namespace layout {
// The smallest tap target, in screen units, at every size.
inline constexpr qreal kMinTouch = 44;
// The phone the layouts are drawn for, held upright.
inline constexpr qreal kPhoneShort = 450;
inline constexpr qreal kPhoneLong = 800;
// Larger type stops helping on a desktop's screen: beyond this the room goes to margins.
inline constexpr qreal kMaxScale = 2;
// The desktop screen that cap is set for, turned; a larger area (a 4K or 8K monitor) is laid out
// as this one grown, so it looks as a desktop does rather than leave a small column in a corner.
inline constexpr qreal kDesktopLong = 1920;
inline constexpr qreal kDesktopShort = 1080;

// How much larger than on the phone the type and controls are drawn in an area: the phone's
// layout (in the area's orientation) grows until one side fills the area, from 1 to kMaxScale,
// and that cap grows with an area larger than the desktop screen. A square or upright area
// counts as upright.
qreal scaleFor(const QSizeF& area);
// The width of a screen's main column in an area: the phone's width at the area's scale, at
// most the area's width less a margin on either side.
qreal columnWidth(const QSizeF& area, qreal margin);
}  // namespace layout

// The rules above for one screen's views, following the item they lay out in (usually the
// screen's SafeContent):
//
//   ScreenLayout { id: metrics; area: content }
//   Text { font.pixelSize: Math.round(28 * metrics.scale) }   Column { width: metrics.columnWidth }
class ScreenLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY changed)
    Q_PROPERTY(bool landscape READ landscape NOTIFY changed)
    // The main column's width, with `margin` (already scaled) kept on either side.
    Q_PROPERTY(qreal columnWidth READ columnWidth NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin NOTIFY changed)
    Q_PROPERTY(qreal minTouch READ minTouch CONSTANT)
public:
    explicit ScreenLayout(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* area() const { return m_area; }
    void setArea(QQuickItem* area);
    qreal scale() const { return m_scale; }
    bool landscape() const { return m_size.width() > m_size.height(); }
    qreal columnWidth() const { return layout::columnWidth(m_size, margin()); }
    qreal margin() const { return std::round(12 * m_scale); }
    qreal minTouch() const { return layout::kMinTouch; }

signals:
    void areaChanged();
    void changed();

private:
    void update();

    QPointer<QQuickItem> m_area;
    QSizeF m_size;
    qreal m_scale = 1;
};

}  // namespace fs
