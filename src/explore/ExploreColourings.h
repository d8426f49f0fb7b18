#pragma once
#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fs {

class MapScreen;

// One stop of a map colouring's gradient.
struct GradientStop
{
    double at = 0;
    QColor color;
};
// Linear between stops; below the first stop its colour, above the last the last's.
QColor gradientColor(const QList<GradientStop>& stops, double t);

// The explore map's data colourings: population and area by their gradients (QML sets the
// stops), and the player's progress with its legend. It paints the states of the screen given.
class ExploreColourings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the explore screen")
    Q_PROPERTY(QVariantList populationStops READ populationStops WRITE setPopulationStops NOTIFY stopsChanged)
    Q_PROPERTY(QVariantList territoryStops READ territoryStops WRITE setTerritoryStops NOTIFY stopsChanged)
    // The progress colouring's legend, in class order: {key, color, count} (count: states).
    Q_PROPERTY(QVariantList progressLegend READ progressLegend NOTIFY legendChanged)
public:
    explicit ExploreColourings(MapScreen* screen);

    QVariantList populationStops() const { return toVariant(m_popStops); }
    void setPopulationStops(const QVariantList& v);
    QVariantList territoryStops() const { return toVariant(m_terrStops); }
    void setTerritoryStops(const QVariantList& v);
    QVariantList progressLegend() const { return m_progressLegend; }

    void paintGradient(bool population);
    // Each state in the colour of its class of the player's answers, over every mode.
    void paintProgress();
    // A state's progress class as its translation key ("ui").
    Q_INVOKABLE QString progressKeyOf(const QString& state) const;

signals:
    void stopsChanged();
    void legendChanged();

private:
    static QVariantList toVariant(const QList<GradientStop>& s);
    static QList<GradientStop> fromVariant(const QVariantList& v);

    MapScreen* m_screen;
    QList<GradientStop> m_popStops, m_terrStops;
    QVariantList m_progressLegend;
};

}  // namespace fs
