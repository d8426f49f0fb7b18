/*
 * Builds a screen's map once, colours it, and turns taps into picked states. Completion of the
 * component runs buildMap, which fills the picture layers, adds a polygon for each state record,
 * tags them and applies the style. A tap signalled by the camera becomes a map point, is looked up
 * in the colour ID image and ends in picked(); pickState joins that path at its end, without the
 * image. Styles reach the polygons through a small adapter, by plane order or by tag. Pointers and
 * the capital icon are tagged too, which is how a new one replaces the old.
 */
#include "camera/MapScreen.h"

#include <QDateTime>

#include "camera/MapCamera.h"
#include "data/MapArt.h"
#include "map/MapImages.h"
#include "map/MapPreload.h"
#include "map/MapMarkers.h"
#include "map/StateMapItem.h"
#include "map/StatePolygon.h"
#include "core/Tags.h"

namespace fs {
namespace {

// A whole picture stretched over a map rectangle, as one textured quad.
StateBase* pictureBase(const QString& name, const QSize& img, const QRectF& r)
{
    auto* base = new StateBase(name);
    const QPolygonF vert{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    // Texture coordinates are in picture pixels, not 0..1, and run through the corners in the same
    // order as vert.
    const QPolygonF uv{QPointF(0, 0), QPointF(img.width(), 0), QPointF(img.width(), img.height()),
                       QPointF(0, img.height())};
    new StatePolygon(name, vert, uv, base);
    return base;
}

}  // namespace

// What the styles touch on this screen.
class MapScreenTargets : public StyleTargets
{
public:
    explicit MapScreenTargets(MapScreen* s) : m_s(s) {}
    QList<QList<StatePolygon*>> basesInOrder() const override
    {
        QList<QList<StatePolygon*>> out;
        if (m_s->m_map)
            for (StateBase* b : m_s->m_map->mapPlane()->bases())
                out << b->polygons();
        return out;
    }
    QList<QObject*> tagged(const QString& tag) const override { return m_s->tagged(tag); }
    bool hasTag(QObject* e, const QString& tag) const override { return m_s->hasTag(e, tag); }
    void setBackdropColor(const QColor& c) override
    {
        if (m_s->m_map)
            m_s->m_map->rectBack()->setColor(c);
    }
    void setShadowTint(const QColor& c) override
    {
        if (!m_s->m_map)
            return;
        for (PolygonLayer* l : {m_s->m_map->imageBackOuter(), m_s->m_map->imageBack()})
            for (StateBase* b : l->bases())
                for (StatePolygon* p : b->polygons())
                    p->setTint(c);
    }

private:
    // Not owned: an adapter lives on the stack for a single call into the style.
    MapScreen* m_s;
};

MapScreen::MapScreen(QQuickItem* parent)
    : GameScreen(parent),
      m_lookup(m_states.txtJson()),
      m_style(StyleVariant::Quiz, quint32(QDateTime::currentMSecsSinceEpoch()))
{
}

MapScreen::~MapScreen() = default;

void MapScreen::setMap(StateMapItem* m)
{
    if (m == m_map)
        return;
    m_map = m;
    emit mapChanged();
}

void MapScreen::setCamera(MapCamera* c)
{
    if (c == m_camera)
        return;
    // The old camera is let go first, or its taps and input would still reach this screen after
    // the change.
    disconnect(m_tapConn);
    disconnect(m_inputConn);
    m_camera = c;
    if (c) {
        m_tapConn = connect(c, &MapCamera::clickOnMap, this, &MapScreen::clickOnMap);
        // Any touch takes the camera back from a flight the screen runs itself.
        m_inputConn = connect(c, &MapCamera::inputArrived, this, [this] {
            // The camera emits inputArrived before it handles the event, so the tween is cleared
            // before a drag or pinch moves the view. A screen that does not implement ClearTweenOp
            // ignores it.
            if (auto* op = qobject_cast<ClearTweenOp*>(this))
                op->clearTween();
        });
    }
    emit cameraChanged();
}

void MapScreen::setStyleVariant(StyleVariant v)
{
    // The variant has to be set before buildMap to get the Explore figures: population and
    // territory are put on the polygons only there.
    if (v == m_style.variant())
        return;
    m_style.setVariant(v);
    emit styleVariantChanged();
}

StyleSettings MapScreen::styleSettings() const
{
    // Until a screen has settings of its own, the global ones are read afresh on each call.
    return m_settings ? *m_settings : StyleSettings::fromGlobal();
}

void MapScreen::setStyleSettings(const StyleSettings& s)
{
    // Only stores a copy; the map keeps its colours until setColorStyle or customColorMap runs
    // again.
    m_settings = std::make_unique<StyleSettings>(s);
}

void MapScreen::componentComplete()
{
    GameScreen::componentComplete();
    buildMap();
}

void MapScreen::buildMap()
{
    // Without a map it returns before m_built is set, so a later call can still build; once built,
    // further calls do nothing.
    if (m_built || !m_map)
        return;
    m_built = true;
    // On the decode threads while the screen builds, not at its first frame.
    m_opening = MapPreload::prepareOpening();

    // Each picture layer shows its whole picture over a map rectangle, drawing only the parts
    // with content; the land pictures carry the back map's tint role.
    const struct
    {
        PolygonLayer* layer;
        const char* path;
        QRectF rect;
        const char* name;
    } pictures[] = {
        {m_map->imageBackOuter(), mapart::kShadowOuterPath, mapart::kOuterRect, "imageBackOuter"},
        {m_map->imageBack(), mapart::kShadowPath, mapart::kShadowRect, "imageBack"},
        {m_map->backArtOuter(), mapart::kBackMapOuterPath, mapart::kOuterRect, "backMapOuter"},
        {m_map->backArt(), mapart::kBackMapPath, mapart::kBackMapRect, "backMap"},
    };
    for (const auto& p : pictures) {
        const QString path = QString::fromLatin1(p.path);
        p.layer->setTexturePath(path);
        // The size is known only after the path is set. A picture without a size gets no quad and
        // no tag, and the other layers go on.
        if (p.layer->textureSize().isEmpty())
            continue;
        p.layer->setContentRuns(MapImages::contentRuns(path));
        StateBase* b = pictureBase(QString::fromLatin1(p.name), p.layer->textureSize(), p.rect);
        p.layer->addBase(b);
        if (mapart::roleOf(path) == mapart::PictureRole::BackMap)
            addTag(b->polygons().first(), tags::backMap);
    }

    PolygonLayer* plane = m_map->mapPlane();
    plane->setTexturePath(QString::fromLatin1(mapart::kTexturePath));
    for (const StateRecord& r : m_states.txtJson()) {
        auto* base = new StateBase(r.name);
        // The new polygon belongs to base, through which stateBase() and polygons() find it later
        // by the state's name.
        auto* poly = new StatePolygon(r.name, outlineOf(r.vert), outlineOf(r.vertUV), base);
        if (m_style.variant() == StyleVariant::Explore) {
            poly->setPopulation(r.pop);
            poly->setTerritory(r.km);
        }
        plane->addBase(base);
        addTag(poly, tags::states);
    }
    if (needsColorIdImage())
        createIDImage();
    // Must follow the loops above, since the style finds polygons by plane and tag. onMapReady and
    // mapReady come last, so they see a coloured map.
    setColorStyle();
    onMapReady();
    emit mapReady();
}

void MapScreen::createIDImage()
{
    if (m_idImage.isNull())
        m_idImage = ColorIdImage::builtIn();
}

StateBase* MapScreen::stateBase(const QString& state) const
{
    return m_map ? m_map->mapPlane()->base(state) : nullptr;
}

StateBase* MapScreen::cloneBase(const StateBase* base, QObject* parent)
{
    if (!base)
        return nullptr;
    StateBase* copy = base->clone(parent);
    copyTags(base, copy);
    const QList<StatePolygon*> from = base->polygons();
    const QList<StatePolygon*> to = copy->polygons();
    // Tags are matched by index, so this relies on the clone keeping its polygons in the same
    // order; the shorter list ends the loop.
    for (qsizetype i = 0; i < from.size() && i < to.size(); ++i)
        copyTags(from[i], to[i]);
    return copy;
}

StatePolygon* MapScreen::polygon(const QString& state) const
{
    const QList<StatePolygon*> ps = polygons(state);
    return ps.isEmpty() ? nullptr : ps.first();
}

QList<StatePolygon*> MapScreen::polygons(const QString& state) const
{
    StateBase* b = stateBase(state);
    return b ? b->polygons() : QList<StatePolygon*>{};
}

void MapScreen::setColorStyle()
{
    customColorMap();
    shadowShow(styleSettings().shadow);
}

void MapScreen::customColorMap()
{
    const StyleSettings s = styleSettings();
    // The setting chooses between many colours and the flat style; colorMap256 itself does not
    // check it.
    if (s.color256) {
        colorMap256();
        return;
    }
    MapScreenTargets t(this);
    m_style.applyFlat(t, s);
}

void MapScreen::colorMap256()
{
    MapScreenTargets t(this);
    m_style.applyMany(t, styleSettings());
}

void MapScreen::shadowShow(bool show)
{
    if (!m_map)
        return;
    m_map->imageBack()->setVisible(show);
    m_map->imageBackOuter()->setVisible(show);
    // Only hiding the shadows touches rectBack, which is then shown; showing them leaves it as it
    // is.
    if (!show)
        m_map->rectBack()->setVisible(true);
}


void MapScreen::clickOnMap()
{
    if (!m_camera)
        return;
    QPointF m = m_camera->pointerMap();
    if (m_explorePicking) {
        if (m_tapLocked)
            return;
        // The lock starts before the lookup, so a tap that hits no state also blocks the next ones
        // for kExploreTapLockMs. Blocked taps are dropped, not queued.
        m_tapLocked = true;
        after(kExploreTapLockMs, [this] { m_tapLocked = false; });
    } else {
        m.setX(foldX(m.x()));
    }
    getColorID(m);
}

QString MapScreen::stateAt(QPointF mapPos) const
{
    // The lookup was built from this same record list, so its result indexes it directly; a
    // negative one means no state and gives an empty name.
    const int i = m_lookup.stateFor(m_idImage.redAt(mapPos));
    return i >= 0 ? m_states.txtJson()[i].name : QString();
}

void MapScreen::getColorID(QPointF mapPos)
{
    const QString s = stateAt(mapPos);
    if (s.isEmpty())
        return;
    picked(s);
}

void MapScreen::pickState(const QString& state)
{
    const StateRecord* r = record(state);
    if (!r || !m_camera)
        return;
    QPointF centre(r->ctrx, std::abs(r->ctry));
    // The map repeats every kPeriod in x, so this takes the copy nearest the view. With the camera
    // 1.6 periods right of the state, round gives 2 and the chosen copy lies 0.4 period from the
    // camera's position.
    centre.rx() += std::round((m_camera->position().x() - centre.x()) / StateMapItem::kPeriod) * StateMapItem::kPeriod;
    m_camera->pointAt(m_camera->mapToScreen(centre));
    picked(state);
}

void MapScreen::picked(const QString& state)
{
    // Set before the signal, so listeners already see the new state; the stateClicked hook runs
    // after them.
    m_lastPicked = state;
    emit statePicked(state);
    stateClicked(state);
}

void MapScreen::stateClicked(const QString&) {}

void MapScreen::placePointer(const QString& state, Answer kind, const QString& tag)
{
    const StateRecord* r = record(state);
    // States above the size bound get no pointer, and one already shown under this tag stays,
    // because only makePointer removes it.
    if (!r || r->per > kSmallStatePer || !m_map)
        return;
    makePointer(*r, kind, tag);
}

void MapScreen::askedPointer(const QString& state)
{
    const StateRecord* r = record(state);
    if (!r || r->per > kSmallStatePer || !m_map)
        return;
    CirclePointer* p = makePointer(*r, Answer::Right, tags::circlePointerHint, false);
    p->setTransformOrigin(QQuickItem::TopLeft);  // its pictures are centred on its origin
    if (m_camera)
        p->setScale(std::max<qreal>(1, kAskedPointerPx * m_camera->zoom() / CirclePointer::kSize));
}

void MapScreen::namedPointer(const QString& state)
{
    // Seen at least this big on screen whatever the zoom: it stands in for the finger.
    constexpr qreal kNamedPointerPx = 56;
    // Removed before the record is checked, so a name without a record just clears the pointer.
    // Unlike the other pointers, this one has no size bound.
    destroyTagged(tags::namedPointer);
    const StateRecord* r = record(state);
    if (!r || !m_map)
        return;
    CirclePointer* p = makePointer(*r, Answer::Right, tags::namedPointer, false);  // steady: nothing moves at rest
    p->setTransformOrigin(QQuickItem::TopLeft);  // its pictures are centred on its origin
    // Zoom is map units per screen unit. At zoom 2 the wanted width is 56 * 2 = 112 map units,
    // seen as 56 on screen; the scale never drops below 1. It is worked out once, here, and does
    // not follow later zooming.
    if (m_camera)
        p->setScale(std::max<qreal>(1, kNamedPointerPx * m_camera->zoom() / CirclePointer::kSize));
}

CirclePointer* MapScreen::makePointer(const StateRecord& state, Answer kind, const QString& tag, bool blink)
{
    const StateRecord* r = &state;
    // One pointer per tag: the old one goes before the new one is made. Callers must have checked
    // m_map, which is used unchecked below.
    destroyTagged(tag);
    auto* p = new CirclePointer(m_map->mapLayer(QStringLiteral("flag")));
    p->setObjectName(tag);
    p->setPosition(QPointF(r->ctrx, std::abs(r->ctry)));
    if (kind == Answer::Wrong)
        p->outer()->setTint(CirclePointer::kWrongTint);
    addTag(p, tag);
    p->appear();
    // Only the circlePointer tag expires by itself, and it never blinks, whatever blink says.
    // Pointers with other tags stay until they are destroyed by tag.
    if (tag == tags::circlePointer)
        after(CirclePointer::kLifeMs, [p] { p->deleteLater(); }, p);
    else if (blink)
        p->blink();
    return p;
}

void MapScreen::circlePointer(const QString& state, Answer kind)
{
    placePointer(state, kind, tags::circlePointer);
}

void MapScreen::circlePointerHint(const QString& state, Answer kind)
{
    placePointer(state, kind, tags::circlePointerHint);
}

void MapScreen::capitalIcon(const QString& state)
{
    const StateRecord* r = record(state);
    if (!m_map)
        return;
    // The old icon goes even when the new state has no record, so such a call just clears it.
    destroyTagged(tags::capitalIcon);
    if (!r)
        return;
    auto* icon = new CapitalIcon(m_map->mapLayer(QStringLiteral("capital")));
    icon->setPosition(QPointF(r->capPx, std::abs(r->capPy)));
    addTag(icon, tags::capitalIcon);
    icon->appear();
}

}  // namespace fs
