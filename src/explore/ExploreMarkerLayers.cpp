/*
 * Supplies the explore map's name labels, flags and city icons, from table to marker. The
 * constructor fills one model per kind; the marker items made from them come back through adopt(),
 * which tags them and wires their presses to this object's signals. Flags and cities are also
 * remembered there, so that the popIn methods can animate them later. Markers not yet adopted are
 * not reached by those methods.
 */
#include "explore/ExploreMarkerLayers.h"

#include <cmath>

#include "camera/MapScreen.h"
#include "core/Tags.h"
#include "data/CityTable.h"
#include "data/FlagSheets.h"
#include "explore/ExploreMarkers.h"
#include "explore/ExploreRules.h"

namespace fs {
namespace {
const QString kNameLabel = QStringLiteral("capitalPlaneName2D");
const QString kFlagStateTag = QStringLiteral("flagState");
const QString kCityIconTag = QStringLiteral("cityIcon");
using Kind = ExploreMarkerModel::Kind;
}  // namespace

ExploreMarkerLayers::ExploreMarkerLayers(MapScreen* screen, const UsCityClass& cities, const UsFlagSheetClass& sheet)
    : QObject(screen),
      m_screen(screen),
      m_labels(new ExploreMarkerModel(Kind::Label, this)),
      m_flags(new ExploreMarkerModel(Kind::Flag, this)),
      m_cities(new ExploreMarkerModel(Kind::City, this))
{
    // Filled before the screen's QML is made, so the Repeaters make every mark as they complete.
    for (const StateRecord& r : screen->states().txtJson()) {
        // std::abs turns a y of -80 into 80, the same rule ExploreFocus uses for its anchors.
        const QPointF centre(r.ctrx, std::abs(r.ctry));
        m_labels->append({.key = r.name, .place = centre, .per = r.per, .scaleSet = explore::nameLabelScale(r.per)});
        const QString code = r.postal.toLower();
        // The delay comes from x alone, so flags at the same x share one. Designated initialisers
        // must follow the order in which the fields are declared, and fields left out keep their
        // defaults.
        m_flags->append({.key = r.name, .code = code, .place = centre, .delay = explore::markerDelay(r.ctrx),
                         .frame = sheet.frame(code).rect()});
    }
    for (const CityRecord& c : cities.usCityJson())
        m_cities->append({.key = c.name, .place = QPointF(c.posx, c.posy), .delay = explore::markerDelay(c.posx),
                          .scaleSet = explore::cityScale(c.pl), .capital = c.cap == 1});
}

// Call it once per marker: a second call would connect the press again and list the marker twice.
// Null or any other kind of item is ignored.
void ExploreMarkerLayers::adopt(QQuickItem* item)
{
    auto* m = qobject_cast<ExploreMarker*>(item);
    if (!m)
        return;
    switch (m->kind()) {
    case Kind::Label:
        m_screen->addTag(m, kNameLabel);
        if (m->tinted())
            m_screen->addTag(m->tinted(), tags::textLabel);
        // Labels are neither connected nor remembered, so they send no press from here and take no
        // part in popping in.
        return;
    case Kind::Flag:
        m_screen->addTag(m, kFlagStateTag);
        // Code and name are captured by value at adoption, so the signal carries what the marker
        // held then, even if its data changes later.
        connect(m, &ExploreMarker::pressed, this,
                [this, code = m->code(), name = m->key()](QPointF at) { emit flagPressed(code, name, at); });
        m_flagMarkers << m;
        return;
    case Kind::City:
        m_screen->addTag(m, kCityIconTag);
        // Capitals' dots keep their dark grey under every style: only the others are the style's.
        if (m->tinted())
            m_screen->addTag(m->tinted(), tags::cityCircle);
        connect(m, &ExploreMarker::pressed, this, [this, name = m->key()] { emit cityPressed(name); });
        m_cityIcons << m;
        return;
    }
}

void ExploreMarkerLayers::popInFlags()
{
    // Null entries are skipped, here and in popInCities.
    for (ExploreMarker* m : m_flagMarkers)
        if (m)
            m->popIn(true);
}

void ExploreMarkerLayers::popInCities()
{
    for (ExploreMarker* m : m_cityIcons)
        if (m)
            m->popIn(false);
}

}  // namespace fs
