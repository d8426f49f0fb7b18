#pragma once
#include <QObject>
#include <QPointF>
#include <QQmlEngine>

namespace fs {

// What the map drawing needs of the view it is seen through: the zoom and the conversions
// between screen and map units. The camera layer's MapCamera is the one implementation.
class MapView : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    // Map units per screen unit: larger shows more of the map.
    virtual double zoom() const = 0;
    virtual QPointF screenToMap(QPointF s) const = 0;
    virtual QPointF mapToScreen(QPointF m) const = 0;

signals:
    void viewChanged();  // position, zoom, anchor or visible size changed
};

}  // namespace fs
