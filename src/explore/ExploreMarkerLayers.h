#pragma once
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "explore/ExploreMarkerModel.h"

class QQuickItem;

namespace fs {

class ExploreMarker;
class MapScreen;
class UsCityClass;
class UsFlagSheetClass;

// What the explore map carries in its layers: a name label on each state, a flag marker on
// each state and an icon on each city, one model each, which a Repeater in the map's "capital",
// "flagState" and "city" layer draws. Each mark reports itself as it is made (`adopt`): it joins
// the groups the map's style and the tests know, pops in when its option is chosen and reports
// a press.
class ExploreMarkerLayers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the explore screen")
    Q_PROPERTY(fs::ExploreMarkerModel* labels READ labels CONSTANT)
    Q_PROPERTY(fs::ExploreMarkerModel* flags READ flags CONSTANT)
    Q_PROPERTY(fs::ExploreMarkerModel* cities READ cities CONSTANT)
public:
    ExploreMarkerLayers(MapScreen* screen, const UsCityClass& cities, const UsFlagSheetClass& sheet);

    ExploreMarkerModel* labels() const { return m_labels; }
    ExploreMarkerModel* flags() const { return m_flags; }
    ExploreMarkerModel* cities() const { return m_cities; }

    // A mark made by a layer's Repeater (anything else is ignored).
    Q_INVOKABLE void adopt(QQuickItem* item);
    void popInFlags();
    void popInCities();

signals:
    // A state's flag marker (at a scene point) or a city's icon was pressed.
    void flagPressed(const QString& code, const QString& state, QPointF at);
    void cityPressed(const QString& city);

private:
    MapScreen* m_screen;
    ExploreMarkerModel* m_labels;
    ExploreMarkerModel* m_flags;
    ExploreMarkerModel* m_cities;
    QList<QPointer<ExploreMarker>> m_flagMarkers, m_cityIcons;
};

}  // namespace fs
