#pragma once
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace fs {

class ExploreMarker;
class MapScreen;
class UsCityClass;
class UsFlagSheetClass;
struct StateRecord;

// What the explore map carries in its layers: a name label on each state, a flag marker on
// each state and an icon on each city. QML hands over their components; the markers pop in
// when their option is chosen and report a press.
class ExploreMarkerLayers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the explore screen")
    Q_PROPERTY(QQmlComponent* nameLabelComponent MEMBER m_nameLabelComp NOTIFY componentsChanged)
    Q_PROPERTY(QQmlComponent* flagMarkerComponent MEMBER m_flagMarkerComp NOTIFY componentsChanged)
    Q_PROPERTY(QQmlComponent* cityIconComponent MEMBER m_cityIconComp NOTIFY componentsChanged)
public:
    ExploreMarkerLayers(MapScreen* screen, const UsCityClass& cities, const UsFlagSheetClass& sheet);

    // Once the map is built: into its "capital", "flagState" and "city" layers.
    void build();
    void popInFlags();
    void popInCities();

signals:
    void componentsChanged();
    // A state's flag marker (at a scene point) or a city's icon was pressed.
    void flagPressed(const QString& code, const QString& state, QPointF at);
    void cityPressed(const QString& city);

private:
    void buildLabels();
    void buildMarkers();
    void placeLabel(QQuickItem* label, const StateRecord& r);

    MapScreen* m_screen;
    const UsCityClass& m_cities;
    const UsFlagSheetClass& m_flagSheet;
    QPointer<QQmlComponent> m_nameLabelComp, m_flagMarkerComp, m_cityIconComp;
    QList<ExploreMarker*> m_flagMarkers, m_cityIcons;
};

}  // namespace fs
