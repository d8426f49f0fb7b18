#pragma once
#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace fs {

// A textured polygon of the map: outline in map units, texture coordinates in pixels of its
// layer's texture, displayed as texture x tint. Carries the state fields the styles and quiz use
// and a small key-frame player whose animations drive the tint.
class StatePolygon : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the map screen")
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(QColor modColor READ modColor WRITE setModColor NOTIFY modColorChanged)
    Q_PROPERTY(qint64 population MEMBER m_population)
    Q_PROPERTY(qint64 territory MEMBER m_territory)
public:
    StatePolygon(const QString& name, QPolygonF vert, QPolygonF uv, QObject* parent = nullptr);

    const QPolygonF& vert() const { return m_vert; }
    const QPolygonF& uv() const { return m_uv; }
    // Triangles of the outline as vertex indices, computed once.
    const QList<quint16>& triangles() const;

    QColor tint() const { return m_tint; }
    void setTint(const QColor& c);
    QColor modColor() const { return m_modColor; }
    void setModColor(const QColor& c);
    qint64 population() const { return m_population; }
    void setPopulation(qint64 v) { m_population = v; }
    qint64 territory() const { return m_territory; }
    void setTerritory(qint64 v) { m_territory = v; }

    // Key-frame tint animations: "green", "red", "hintColor", "green2", "red2". Keys are
    // addressed by their index in step order; the animation ends on its last key.
    Q_INVOKABLE QVariantAnimation* animation(const QString& name);
    Q_INVOKABLE void setAnimationKey(const QString& name, int key, const QColor& c);
    Q_INVOKABLE QColor animationKey(const QString& name, int key) const;
    Q_INVOKABLE void play(const QString& name);
    Q_INVOKABLE void stopAnimation();
    QString currentAnimation() const;

    StatePolygon* clone(QObject* parent) const;

signals:
    void tintChanged();
    void modColorChanged();
    void animationFinished(const QString& name);

private:
    QVariantAnimation* makeAnimation(const QString& name);

    QPolygonF m_vert, m_uv;
    mutable QList<quint16> m_triangles;
    QColor m_tint = Qt::white;
    QColor m_modColor = Qt::white;
    qint64 m_population = 0, m_territory = 0;
    QHash<QString, QVariantAnimation*> m_anims;
    QVariantAnimation* m_playing = nullptr;
};

// A state's base element: named after the state, carries its position on the map and an
// opacity; its children are the state's polygons.
class StateBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the map screen")
    Q_PROPERTY(qreal x READ x WRITE setX NOTIFY changed)
    Q_PROPERTY(qreal y READ y WRITE setY NOTIFY changed)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity NOTIFY changed)
public:
    explicit StateBase(const QString& name, QObject* parent = nullptr);

    QPointF position() const { return m_pos; }
    qreal x() const { return m_pos.x(); }
    qreal y() const { return m_pos.y(); }
    void setX(qreal v);
    void setY(qreal v);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal v);

    QList<StatePolygon*> polygons() const;
    // A copy with copies of its polygons in their current colours (tags are the screen's).
    StateBase* clone(QObject* parent) const;

signals:
    void changed();

private:
    QPointF m_pos;
    qreal m_opacity = 1;
};

// A state table's outline (integer map units or texture pixels) as a polygon.
QPolygonF outlineOf(const QList<QPoint>& points);

// Ear clipping of a simple polygon (either winding). Returns index triples; empty when the
// outline is degenerate.
QList<quint16> triangulate(const QPolygonF& poly);

}  // namespace fs
