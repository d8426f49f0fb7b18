#include "explore/ExploreMarkerLayers.h"

#include <cmath>

#include "camera/MapScreen.h"
#include "core/Tags.h"
#include "core/ViewMaker.h"
#include "data/CityTable.h"
#include "data/FlagSheets.h"
#include "explore/ExploreMarkers.h"
#include "explore/ExploreRules.h"
#include "map/MapMarkers.h"

namespace fs {
namespace {
const QString kNameLabel = QStringLiteral("capitalPlaneName2D");
const QString kFlagStateTag = QStringLiteral("flagState");
const QString kCityIconTag = QStringLiteral("cityIcon");

// Made in the screen's context, or nothing without a layer to hold it.
QObject* create(MapScreen* screen, QQmlComponent* c, QQuickItem* parent, const QVariantMap& props)
{
    return parent ? makeView<QObject>(c, parent, screen, props) : nullptr;
}
}  // namespace

ExploreMarkerLayers::ExploreMarkerLayers(MapScreen* screen, const UsCityClass& cities, const UsFlagSheetClass& sheet)
    : QObject(screen), m_screen(screen), m_cities(cities), m_flagSheet(sheet)
{
}

void ExploreMarkerLayers::build()
{
    buildLabels();
    buildMarkers();
}

void ExploreMarkerLayers::popInFlags()
{
    for (ExploreMarker* m : m_flagMarkers)
        m->popIn(true);
}

void ExploreMarkerLayers::popInCities()
{
    for (ExploreMarker* m : m_cityIcons)
        m->popIn(false);
}

void ExploreMarkerLayers::buildLabels()
{
    QQuickItem* layer = m_screen->map() ? m_screen->map()->mapLayer(QStringLiteral("capital")) : nullptr;
    for (const StateRecord& r : m_screen->states().txtJson()) {
        auto* label = qobject_cast<QQuickItem*>(create(m_screen, m_nameLabelComp, layer, {{"key", r.name}}));
        if (!label)
            continue;
        label->setObjectName(r.name);
        label->setTransformOrigin(QQuickItem::TopLeft);
        label->setScale(explore::nameLabelScale(r.per));
        m_screen->addTag(label, kNameLabel);
        if (auto* text = label->findChild<QQuickItem*>(QStringLiteral("text")))
            m_screen->addTag(text, tags::textLabel);
        placeLabel(label, r);
        const QString name = r.name;
        connect(label, &QQuickItem::widthChanged, this, [this, label, name] {
            if (const StateRecord* rec = m_screen->record(name))
                placeLabel(label, *rec);
        });
    }
}

void ExploreMarkerLayers::placeLabel(QQuickItem* label, const StateRecord& r)
{
    label->setPosition(explore::nameLabelPosition(QPointF(r.ctrx, std::abs(r.ctry)), label->width(), r.per));
}

void ExploreMarkerLayers::buildMarkers()
{
    if (!m_screen->map())
        return;
    QQuickItem* flags = m_screen->map()->mapLayer(QStringLiteral("flagState"));
    for (const StateRecord& r : m_screen->states().txtJson()) {
        const QString code = r.postal.toLower();
        auto* m = qobject_cast<ExploreMarker*>(create(m_screen, m_flagMarkerComp, flags, {{"code", code}, {"frame", m_flagSheet.frame(code).rect()}}));
        if (!m)
            continue;
        m->setObjectName(r.name);
        m->setFields(r.name, explore::markerDelay(r.ctrx), 1);
        m->setPosition(QPointF(r.ctrx, std::abs(r.ctry)));
        m_screen->addTag(m, kFlagStateTag);
        connect(m, &ExploreMarker::pressed, this,
                [this, code, name = r.name](QPointF at) { emit flagPressed(code, name, at); });
        m_flagMarkers << m;
    }
    QQuickItem* cities = m_screen->map()->mapLayer(QStringLiteral("city"));
    for (const CityRecord& c : m_cities.usCityJson()) {
        auto* m = qobject_cast<ExploreMarker*>(create(m_screen, m_cityIconComp, cities, {{"capital", c.cap == 1}}));
        if (!m)
            continue;
        m->setObjectName(c.name);
        m->setFields(c.name, explore::markerDelay(c.posx), explore::cityScale(c.pl));
        m->setPosition(QPointF(c.posx, c.posy));
        m_screen->addTag(m, kCityIconTag);
        // Capitals keep their dark grey under every style: only the others carry the style's tag.
        if (auto* dot = m->findChild<QObject*>(QStringLiteral("dot"))) {
            if (c.cap == 1)
                dot->setProperty("color", QColor(QString::fromLatin1(explore::kCapitalDot)));
            else
                m_screen->addTag(dot, tags::cityCircle);
        }
        connect(m, &ExploreMarker::pressed, this, [this, name = c.name] { emit cityPressed(name); });
        m_cityIcons << m;
    }
}

}  // namespace fs
