#pragma once
#include <QPointer>
#include <QQuickItem>

#include "map/PolygonLayer.h"

class QAbstractAnimation;
class QVariantAnimation;

namespace fs {

class GameScreen;

// A tintable picture centred on its item's origin, sized in map units.
class MapPicture : public fs::PolygonLayer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
public:
    explicit MapPicture(QQuickItem* parent = nullptr);
    // The picture at `path` (decoded once per process), drawn `size` map units wide (height by
    // the picture's aspect), or at its pixel size when size is 0. Nothing for an unreadable path.
    void setPicture(const QString& path, qreal size = 0);
    QColor tint() const;
    void setTint(const QColor& c);
    QSizeF pictureSize() const { return m_size; }
signals:
    void tintChanged();

private:
    StatePolygon* m_poly = nullptr;
    QSizeF m_size;
};

// Rings a small state: an outer picture (tintable) and an inner one, appearing with four
// tweens. Answer pointers live 1 s; hint pointers blink until removed.
class CirclePointer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the map screen")
public:
    static constexpr qreal kSize = 90;  // outer diameter, map units
    static const QColor kWrongTint;     // (249, 53, 44)
    static constexpr int kLifeMs = 1000;

    explicit CirclePointer(QQuickItem* parent = nullptr);
    MapPicture* outer() const { return m_outer; }
    MapPicture* inner() const { return m_inner; }
    // Starts the appearing tweens.
    void appear();
    // Loops "blink" until the pointer is removed.
    void blink();
    QVariantAnimation* blinkAnimation() const { return m_blink; }

private:
    MapPicture* m_outer;
    MapPicture* m_inner;
    QVariantAnimation* m_blink = nullptr;
};

// Marks a capital: grows from scale 0 to 0.2 in 0.22 s (back, ease-out) and stays.
class CapitalIcon : public fs::MapPicture
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the map screen")
public:
    static constexpr qreal kFinalScale = 0.2;
    static constexpr int kGrowMs = 220;
    explicit CapitalIcon(QQuickItem* parent = nullptr);
    void appear();
};

}  // namespace fs
