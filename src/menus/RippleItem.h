#pragma once
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantAnimation>

namespace fs {

// The ripple press effect: a filled circle from the touch point, drawn over the element it
// fills (place it over that element with the same corner radius) and clipped to its shape.
// The colour's alpha blends it with the picture underneath.
//
//   RippleItem { id: ripple; anchors.fill: picture; cornerRadius: picture.radius }
//   ripple.start(x, y, 250, 300, 330)   // grow, collapse at 0.3 s, removed at 0.33 s
//   ripple.start(x, y, 350)             // grow and stay filled
//
// The radius grows from 0 to width + 50 in growMs (cubic, ease-out). With collapseAtMs >= 0 it
// drops back to 0 in 10 ms from that moment; with removeAtMs >= 0 the effect is removed then.
class RippleItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(qreal radius READ radius NOTIFY radiusChanged)
    Q_PROPERTY(QPointF center READ center NOTIFY radiusChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    static constexpr int kCollapseMs = 10;
    static inline const QColor kDefaultColor{255, 255, 255, 100};

    explicit RippleItem(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal r);
    qreal radius() const { return m_radius; }
    QPointF center() const { return m_center; }
    bool active() const { return m_active; }

    Q_INVOKABLE void start(qreal x, qreal y, int growMs, int collapseAtMs = -1, int removeAtMs = -1);
    // Removes the effect now.
    Q_INVOKABLE void clear();

    // Radius at t ms after the start, or -1 once removed.
    static qreal radiusAt(int t, qreal endRadius, int growMs, int collapseAtMs, int removeAtMs);

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void cornerRadiusChanged();
    void radiusChanged();
    void activeChanged();
    void removed();

private:
    void setRadius(qreal r);
    void setActive(bool a);

    QColor m_color = kDefaultColor;
    qreal m_cornerRadius = 0;
    qreal m_radius = 0;
    QPointF m_center;
    bool m_active = false;
    QPointer<QVariantAnimation> m_anim;
};

}  // namespace fs
