/*
 * Brings one place of the explore map into focus: it flies the camera there, may turn the state
 * red, and may open a detail banner beside it. The flagDetail methods look up a record and
 * describe the focus wanted; focus() then carries it out in one fixed order. Anchor and banner
 * share one tag, by which clearFlag removes them and refocus finds them after a resize. The
 * highlighted name outlives the banner, so closing can give the colour back while the name stays
 * known. Big flags take a separate path, onto the safe area or the screen itself.
 */
#include "explore/ExploreFocus.h"

#include <QImageReader>
#include <cmath>

#include "camera/CameraFlight.h"
#include "camera/MapCamera.h"
#include "camera/MapScreen.h"
#include "core/Global.h"
#include "core/Tags.h"
#include "core/ViewMaker.h"
#include "data/CityTable.h"
#include "data/FlagSheets.h"
#include "explore/DetailBanner.h"
#include "explore/ExploreMarkers.h"
#include "explore/ExploreRules.h"
#include "map/MapMarkers.h"
#include "map/StateMapItem.h"

namespace fs {
namespace {
// Carried by both the anchor and the banner that focus() makes, so destroying by this tag removes
// the pair.
const QString& kFlagPop = tags::flagPop;
}  // namespace

ExploreFocus::ExploreFocus(MapScreen* screen, const UsCityClass& cities)
    : QObject(screen), m_screen(screen), m_cities(cities)
{
}

// `ratio` is written without a null test, so a valid pointer is required. A picture 300 by 200
// gives 1.5, which is also the fallback when no size can be read.
QUrl ExploreFocus::flagPicture(const QString& code, double* ratio)
{
    const QString path = UsFlagSheetClass::singleFlagPath(code);
    const QSize size = QImageReader(path).size();
    *ratio = size.height() > 0 ? double(size.width()) / size.height() : 1.5;
    // The sheet's path is a resource path starting with a colon, so the prefix makes it
    // "qrc:/..."; showBigCountryFlag cuts the same three letters off again.
    return QUrl(QStringLiteral("qrc") + path);
}

// --- highlight --------------------------------------------------------------------------------------

void ExploreFocus::setHighlight(const QString& state)
{
    restoreHighlight();  // the state tapped again stays red: its flash is stopped here
    m_highlighted = state;
    for (StatePolygon* p : m_screen->polygons(state)) {
        // A tap's flash runs on into the red it ends on.
        if (p->currentAnimation() == QLatin1String("green"))
            continue;
        p->stopAnimation();
        p->setTint(highlightColor());
    }
    emit highlightChanged();
}

// Gives back modColor, the colour the last map colouring stored, and leaves m_highlighted as it
// is.
void ExploreFocus::restoreHighlight()
{
    for (StatePolygon* p : m_screen->polygons(m_highlighted)) {
        p->stopAnimation();
        p->setTint(p->modColor());
    }
}

// Touches no polygon: only the remembered name goes, and the signal is sent only if there was one.
void ExploreFocus::forgetHighlight()
{
    if (m_highlighted.isEmpty())
        return;
    m_highlighted.clear();
    emit highlightChanged();
}

// --- flights ----------------------------------------------------------------------------------------

bool ExploreFocus::flightRunning() const
{
    return m_flight && m_flight->running();
}

// Stops the camera where it is. The signal goes out only when a flight was really running, so
// calling this at rest is silent.
void ExploreFocus::clearTween()
{
    if (m_flight && m_flight->running()) {
        m_flight->stop();
        emit flightChanged();
    }
}

void ExploreFocus::setCamPositionMove(QPointF target)
{
    MapCamera* camera = m_screen->camera();
    if (!camera)
        return;
    // A flight belongs to one camera. If the screen now has another, the old flight is deleted and
    // a new one made, otherwise the same object is reused from focus to focus.
    if (!m_flight || m_flight->camera() != camera) {
        delete m_flight;
        m_flight = new CameraFlight(camera, this);
        // Arrival is passed on as flightChanged, so bindings on flightRunning read it again when
        // the flight ends by itself.
        connect(m_flight, &CameraFlight::arrived, this, &ExploreFocus::flightChanged);
    }
    // Straight to the target; the camera's clamped move is not used.
    m_flight->fly(target, explore::kFlightMs, QEasingCurve::InOutCubic);
    emit flightChanged();
}

// --- focus and banners ------------------------------------------------------------------------------

void ExploreFocus::focus(const QString& key, const Focus& f, const QVariantMap& fields)
{
    if (f.capital)
        m_screen->capitalIcon(key);
    // The earlier banner and anchor go before new ones are made, also when this focus opens no
    // banner. Otherwise refocus could find two anchors.
    clearFlag();
    MapCamera* camera = m_screen->camera();
    const double zoom = camera ? camera->zoom() : 1.0;
    // The offset is added to x only, so the camera's target differs from the place by a horizontal
    // shift that depends on zoom and unit. refocus() uses the same sum and must stay in step with
    // it.
    setCamPositionMove(f.anchor + QPointF(explore::focusOffset(zoom, m_unit), 0));
    if (f.highlight)
        setHighlight(key);
    StateMapItem* map = m_screen->map();
    if (f.banner == Banner::None || !map)
        return;

    // An invisible item in the map's own layer marks the place in map coordinates; the banner
    // lives in another layer and takes its position from this item.
    auto* anchor = new QQuickItem(map->mapLayer(QStringLiteral("flag")));
    anchor->setObjectName(QStringLiteral("emptyNode"));
    anchor->setPosition(f.anchor);
    m_screen->addTag(anchor, kFlagPop);

    const bool state = f.banner == Banner::State;
    // `fields` is copied, then the banner's kind is added, so the component gets all of it as it
    // is created.
    QVariantMap props = fields;
    props.insert("stateBanner", state);
    auto* b = m_banners ? makeView<DetailBanner>(state ? m_stateBannerComp : m_valueBannerComp, m_banners, m_screen, props)
                        : nullptr;
    if (!b)
        return;
    b->setObjectName(state ? QStringLiteral("flagDetailBanner") : QStringLiteral("flagDetailBannerUS"));
    b->setOwner(this);
    if (state) {
        // Without a record the banner keeps its own defaults, among them a flag ratio of 1.5.
        if (const StateRecord* r = m_screen->record(key)) {
            double ratio = 1.5;
            const QUrl pic = flagPicture(r->postal.toLower(), &ratio);
            b->setFlag(pic, ratio);
            b->setProperty("entityId", r->w);
        }
        const Global* g = Global::instance();
        b->setProperty("siteLanguage", g ? g->localWiki : QString());
    }
    const QPointF corner = m_safeArea ? m_safeArea->mapToScene(QPointF()) : QPointF();
    b->setProperty("offsetSafe", corner);
    // Scaling from the top left keeps the banner's position fixed at its corner, whatever the
    // unit; an item's default origin is its centre.
    b->setTransformOrigin(QQuickItem::TopLeft);
    b->setScale(explore::kBannerScale * m_unit);
    m_screen->addTag(b, kFlagPop);
    // Map and anchor are handed over before open(), so the opening starts with a place to follow.
    b->setMap(map);
    b->setEmptyNode(anchor);
    b->open();
}

// An unknown name returns before focus() runs, so whatever banner is open stays open.
void ExploreFocus::flagDetail(const QString& state, const QString&)
{
    const StateRecord* r = m_screen->record(state);
    if (!r)
        return;
    // The Focus values are anchor, capital, highlight and banner, in that order. std::abs drops
    // the sign of the table's y: both -120 and 120 become 120 on the map.
    focus(state, {QPointF(r->capPx, std::abs(r->capPy)), true, true, Banner::State},
          {{"countryName", state}, {"secondText", r->cap}});
}

void ExploreFocus::flagDetailFlag(const QString& state, const QString&)
{
    const StateRecord* r = m_screen->record(state);
    if (!r)
        return;
    // Centred on the state, not its capital. With Banner::None, focus() still closes the old
    // banner, flies and highlights, then returns.
    focus(state, {QPointF(r->ctrx, std::abs(r->ctry)), false, true, Banner::None}, {});
}

void ExploreFocus::flagDetailCity(const QString& city, const QString&)
{
    const CityRecord* c = m_cities.find(city);
    if (!c)
        return;
    // No highlight is asked for, so a state already red is left as it is. City positions are used
    // with the sign they have.
    focus(city, {QPointF(c->posx, c->posy), false, false, Banner::Value},
          {{"countryName", city}, {"secondText", c->st}, {"titleContext", "cities"}, {"secondContext", "states"}});
}

void ExploreFocus::flagDetailPopulation(const QString& state, const QString&)
{
    const StateRecord* r = m_screen->record(state);
    if (!r)
        return;
    focus(state, {QPointF(r->ctrx, std::abs(r->ctry)), false, true, Banner::Value},
          {{"countryName", state}, {"secondText", explore::digitConvert(r->pop)}});
}

void ExploreFocus::flagDetailTerritory(const QString& state, const QString&)
{
    const StateRecord* r = m_screen->record(state);
    if (!r)
        return;
    focus(state, {QPointF(r->ctrx, std::abs(r->ctry)), false, true, Banner::Value},
          {{"countryName", state}, {"secondText", explore::digitConvert(r->km)}, {"unitShown", true}});
}

void ExploreFocus::clearFlag()
{
    m_screen->destroyTagged(kFlagPop);
}

void ExploreFocus::clearFlagDetail()
{
    m_screen->destroyTagged(tags::capitalIcon);
    m_screen->destroyTagged(kFlagPop);
    restoreHighlight();  // stays remembered
}

void ExploreFocus::setUnit(qreal unit)
{
    // Zero and negative units are ignored, as they would collapse or mirror the banner; an equal
    // unit saves the walk over the open banners.
    if (unit <= 0 || unit == m_unit)
        return;
    m_unit = unit;
    // An open banner grows with the screen and keeps its wrap rule at the new size.
    if (m_banners) {
        for (QQuickItem* child : m_banners->childItems()) {
            if (auto* b = qobject_cast<DetailBanner*>(child)) {
                b->setScale(explore::kBannerScale * m_unit);
                b->follow();
            }
        }
    }
}

void ExploreFocus::refocus()
{
    QQuickItem* anchor = nullptr;
    // The tag covers the banner too, so the anchor is told apart by its object name.
    for (QObject* o : m_screen->tagged(kFlagPop))
        if (o->objectName() == QLatin1String("emptyNode"))
            anchor = qobject_cast<QQuickItem*>(o);
    MapCamera* camera = m_screen->camera();
    if (!anchor || !camera)
        return;
    // A resize resets the zoom: the place goes back left of the middle, where the banner has
    // room to its right, as the focus flight put it.
    clearTween();
    // The camera jumps here instead of flying. The flight had to be stopped first, or it would go
    // on towards its old target.
    camera->setPosition(anchor->position() + QPointF(explore::focusOffset(camera->zoom(), m_unit), 0));
    const QPointF corner = m_safeArea ? m_safeArea->mapToScene(QPointF()) : QPointF();
    for (QObject* o : m_screen->tagged(kFlagPop))
        if (auto* b = qobject_cast<DetailBanner*>(o)) {
            // The safe area's corner may have moved with the resize, so it is read anew and handed
            // over before the banner is placed.
            b->setProperty("offsetSafe", corner);
            b->follow();
        }
}

// --- big flag ---------------------------------------------------------------------------------------

void ExploreFocus::showBigStateFlag(const QString& code, const QString& state, QPointF from)
{
    // Needed only as flagPicture's output; showBigCountryFlag measures the picture itself, since
    // it can also be called with just a URL.
    double ratio = 1.5;
    const QUrl pic = flagPicture(code, &ratio);
    showBigCountryFlag(pic, state, from);
}

void ExploreFocus::showBigCountryFlag(const QUrl& picture, const QString& name, QPointF from)
{
    // The start point is expressed in this item's coordinates. A negative x, the default, means no
    // press point: in a host of 800 by 600 the flag then starts at (400, 300).
    QQuickItem* host = m_safeArea ? m_safeArea.data() : m_screen;
    // From where the player pressed (a scene point), else from the middle.
    const QPointF start = from.x() >= 0 ? host->mapFromScene(from) : QPointF(host->width() / 2, host->height() / 2);
    double ratio = 1.5;
    const QSize size = QImageReader(picture.toString().mid(3)).size();  // "qrc:/..." -> ":/..."
    if (size.height() > 0)
        ratio = double(size.width()) / size.height();
    auto* big = makeView<BigFlag>(m_bigFlagComp, host, m_screen,
                                  {{"picture", picture}, {"ratio", ratio}, {"name", name}, {"startPos", start}});
    if (!big)
        return;
    big->setObjectName(QStringLiteral("flagStateBigSize"));
    big->setZ(100);
    big->appear();
    // The QPointer turns null if the flag is destroyed before the deferred call runs, so fitName
    // is never called on a deleted item.
    m_screen->deferred([big = QPointer<BigFlag>(big)] {
        if (big)
            big->fitName();
    }, big);
}

}  // namespace fs
