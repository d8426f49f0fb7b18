#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QRect>

namespace fs {

// Pure sums of the safe-area layout.
// The safe area in window pixels mapped into screen units: position and size each remapped
// from [0, window pixels] to [0, screen units] and cut to whole numbers; the size is capped at
// the window first. A window of zero size maps to an empty rectangle.
QRect safeRectUnits(const QRect& safePx, const QSize& windowPx, const QSizeF& screenUnits);
// The banner height in pixels as whole screen units.
int bannerUnits(int bannerPx, int windowHeightPx, qreal screenHeightUnits);

// The content container every screen lays its interface in. It places itself inside the
// device's safe area and lifts its bottom edge above the advert banner.
//
//   GameScreen {
//       SafeContent { id: content   // do not anchor or size it: it sets its own geometry
//           ...the screen's interface, anchored to content...
//       }
//   }
//
// The full computation runs when the container is put in its screen and when it is completed
// (the screen's opening), on recompute() and at once on every change of the screen area's size
// (a resize or a rotation, on every screen: a container sized only at opening cut a resized quiz
// off); a banner-loaded or banner-height notification applies only the banner inset. The screen
// area is the parent item (the screen), in screen units.
class SafeContent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int safeHeight READ safeHeight NOTIFY safeHeightChanged)
public:
    explicit SafeContent(QQuickItem* parent = nullptr);

    int safeHeight() const { return m_safeHeight; }

    Q_INVOKABLE void recompute();
    Q_INVOKABLE void applyBannerInset();

signals:
    void safeHeightChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSizeF screenUnits() const;
    void followArea();
    QMetaObject::Connection m_areaWidth, m_areaHeight;
    int m_safeHeight = 0;
};

}  // namespace fs
