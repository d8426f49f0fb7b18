#include "explore/ExploreScreen.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QQmlContext>
#include <cmath>

#include "ads/InterAdHandOver.h"
#include "camera/CameraFlight.h"
#include "camera/MapCamera.h"
#include "camera/ZoomButtonsController.h"
#include "core/ViewMaker.h"
#include "core/Navigation.h"
#include "core/Tags.h"
#include "core/Global.h"
#include "explore/DetailBanner.h"
#include "explore/ExploreMarkers.h"
#include "explore/ExploreColourings.h"
#include "explore/ExploreLists.h"
#include "explore/ExploreMarkerLayers.h"
#include "explore/ExploreRules.h"
#include "explore/ExploreText.h"
#include "explore/ListPanel.h"
#include "map/MapMarkers.h"
#include "map/StateMapItem.h"

namespace fs {
namespace {
const QString kStates = QStringLiteral("states");
const QString kCities = QStringLiteral("cities");
const QString kFlags = QStringLiteral("flags");
const QString kPopulation = QStringLiteral("population");
const QString kTerritory = QStringLiteral("territory");
const QString kProgress = QStringLiteral("your progress");
const QString& kFlagPop = tags::flagPop;
const QString& kCapitalIconTag = tags::capitalIcon;
const QColor kRed = QColor::fromRgbF(1, 0, 0);

// The state's full-size flag picture and its width / height.
QUrl flagPicture(const QString& code, double* ratio)
{
    const QString path = UsFlagSheetClass::singleFlagPath(code);
    const QSize size = QImageReader(path).size();
    *ratio = size.height() > 0 ? double(size.width()) / size.height() : 1.5;
    return QUrl(QStringLiteral("qrc") + path);
}
}  // namespace

ExploreScreen::ExploreScreen(QQuickItem* parent) : MapScreen(parent)
{
    // Sees every press on its way to the controls, for the search bar's outside-press rule.
    setFiltersChildMouseEvents(true);
    setStyleVariant(StyleVariant::Explore);
    setExplorePicking(true);
    m_lists = new ExploreLists(states(), m_cities, m_flagSheet, this);
    m_colourings = new ExploreColourings(this);
    m_marks = new ExploreMarkerLayers(this, m_cities, m_flagSheet);
    connect(m_marks, &ExploreMarkerLayers::flagPressed, this, [this](const QString& code, const QString& state, QPointF at) {
        m_pressPoint = at;
        showBigStateFlag(code, state);
    });
    connect(m_marks, &ExploreMarkerLayers::cityPressed, this,
            [this](const QString& city) { flagDetailCity(city, QStringLiteral("map")); });
}

ExploreScreen::~ExploreScreen() = default;

// --- lists ----------------------------------------------------------------------------------------

QString ExploreScreen::shownList() const
{
    if (m_option == kFlags || m_option == kProgress)
        return kStates;
    return m_option;
}

QString ExploreScreen::optionTitle() const
{
    return titleOf(m_option);
}

QUrl ExploreScreen::screenPart(const QString& file) const
{
    const QString path = QStringLiteral(":/FiftyStates/") + file;
    return QFile::exists(path) ? QUrl(QStringLiteral("qrc") + path) : QUrl();
}

QString ExploreScreen::titleOf(const QString& option) const
{
    return explore::titleCase(QCoreApplication::translate("ui", option.toUtf8().constData()));
}

void ExploreScreen::fitRow(QQuickItem* label) const
{
    const int face = explore::rowFontFace(explore::lineCount(label));
    if (face == 0)
        return;
    // The resizable fonts step down with the lines the name needs.
    static constexpr int kSizes[] = {0, 19, 16, 14};
    explore::applyTextFit(label, {kSizes[face], 0, 0}, QStringLiteral("resize%1").arg(face));
}

void ExploreScreen::pressRow(const QString& list, const QString& key)
{
    // Rows share the map's tap block, except where the block stands for the whole option: in
    // "cities" and "flags" map taps are off, but rows are the way to a place.
    const bool blockStands = m_option == kCities || m_option == kFlags;
    if (m_canNotClick && !blockStands)
        return;
    if (!blockStands)
        startTapBlock(explore::kRowTapBlockMs);
    const QString picked = list + u'/' + key;
    if (picked != m_pickedRow) {
        m_pickedRow = picked;
        emit pickedRowChanged();
    }
    if (list == kCities)
        selectCity(key);
    else if (list == kPopulation)
        flagDetailPopulation(key, QStringLiteral("but"));
    else if (list == kTerritory)
        flagDetailTerritory(key, QStringLiteral("but"));
    else if (m_option == kStates || m_option == kProgress)
        selectCountry(key);
    else if (m_option == kFlags)
        selectFlag(key);
}

void ExploreScreen::setBarGrowth(double g)
{
    if (g == m_barGrowth)
        return;
    m_barGrowth = g;
    emit barGrowthChanged();
}

// --- start-up and options ---------------------------------------------------------------------

void ExploreScreen::onMapReady()
{
    // Steps 1 to 4 (seed, colour-ID image, tables, states) ran as the map was built.
    // The map screen applied the style and the shadow setting; the zoom buttons follow theirs.
    if (m_zoomBut) {
        const Global* g = Global::instance();
        const QVariant zoom = g ? g->get_setting(QStringLiteral("settings"), QStringLiteral("zoomBut")) : QVariant();
        m_zoomBut->setVisible(!zoom.isValid() || zoom.toBool());
    }
    _on_OptionButtListFlag_item_selected(kStates);
}

QObject* ExploreScreen::create(QQmlComponent* c, QQuickItem* parent, const QVariantMap& props)
{
    return parent ? makeView<QObject>(c, parent, this, props) : nullptr;
}

bool ExploreScreen::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (m_panel && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        const auto* pe = static_cast<QPointerEvent*>(event);
        if (!pe->points().isEmpty())
            m_panel->screenPressed(pe->points().first().scenePosition());
    }
    return false;
}

void ExploreScreen::_on_OptionButtListFlag_item_selected(const QString& option)
{
    if (!kOptions.contains(option))
        return;
    m_option = option;
    const bool names = option == kStates || option == kProgress;
    const bool city = option == kCities;
    const bool flag = option == kFlags;
    const bool gradient = option == kPopulation || option == kTerritory;
    if (map()) {
        map()->mapLayer(QStringLiteral("city"))->setVisible(city);
        map()->mapLayer(QStringLiteral("flagState"))->setVisible(flag);
    }
    setCanNotClick(city || flag);
    delete m_tapWait.data();  // the block of a tap ends with the option's own rule
    if (gradient)
        option == kPopulation ? colorPopulationMap() : colorTerritoryMap();
    else if (option == kProgress)
        colorProgressMap();
    else
        customColorMap();
    if (city)
        m_marks->popInCities();
    if (flag)
        m_marks->popInFlags();
    if (gradient) {
        if (m_bars)
            m_bars->stop();
        delete m_bars.data();
        setBarGrowth(0);
        auto* a = new QVariantAnimation(this);
        a->setKeyValueAt(0, 0.0);
        a->setKeyValueAt(double(kBarDelayMs) / (kBarDelayMs + kBarMs), 0.0);
        a->setKeyValueAt(1, 1.0);
        a->setDuration(kBarDelayMs + kBarMs);
        // Cubic ease-out of the fill after the hold.
        connect(a, &QVariantAnimation::valueChanged, this, [this, a](const QVariant&) {
            const double t = std::max(0, int(a->currentTime()) - kBarDelayMs) / double(kBarMs);
            setBarGrowth(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::min(t, 1.0)));
        });
        m_bars = a;
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    m_namesToggleShown = !(city || flag);
    setNamesOn(names);
    emit namesChanged();
    clearFlag();
    m_lists->show(shownList());
    emit optionChanged();
}

void ExploreScreen::setNamesOn(bool on)
{
    if (map())
        map()->mapLayer(QStringLiteral("capital"))->setVisible(on);
    if (on == m_namesOn)
        return;
    m_namesOn = on;
    emit namesChanged();
}

void ExploreScreen::setCanNotClick(bool on)
{
    if (on == m_canNotClick)
        return;
    m_canNotClick = on;
    emit canNotClickChanged();
}

// --- colouring -----------------------------------------------------------------------------------

void ExploreScreen::forgetHighlight()
{
    if (m_highlighted.isEmpty())
        return;
    m_highlighted.clear();
    emit highlightChanged();
}

void ExploreScreen::customColorMap()
{
    forgetHighlight();
    MapScreen::customColorMap();
}

void ExploreScreen::colorMap256()
{
    forgetHighlight();
    MapScreen::colorMap256();
}

void ExploreScreen::colorPopulationMap()
{
    m_colourings->paintGradient(true);
}

void ExploreScreen::colorTerritoryMap()
{
    m_colourings->paintGradient(false);
}

void ExploreScreen::colorProgressMap()
{
    m_colourings->paintProgress();
}


// --- taps ------------------------------------------------------------------------------------------

void ExploreScreen::clickOnMap()
{
    if (m_canNotClick || !camera())
        return;
    startTapBlock(kTapBlockMs);
    // No fold into the first period: only the copy at map x 0..6800 answers.
    getColorID(camera()->pointerMap());
}

void ExploreScreen::startTapBlock(int ms)
{
    setCanNotClick(true);
    delete m_tapWait.data();
    m_tapWait = after(ms, [this] {
        if (m_option == kStates || m_option == kPopulation || m_option == kTerritory || m_option == kProgress)
            setCanNotClick(false);
    });
}

void ExploreScreen::stateClicked(const QString& state)
{
    colorClickedCountry(state, 1);
}

void ExploreScreen::colorClickedCountry(const QString& state, int)
{
    for (StatePolygon* p : polygons(state)) {
        p->setAnimationKey(QStringLiteral("green"), 0, m_colorFill);
        p->setAnimationKey(QStringLiteral("green"), 1, kRed);
        p->play(QStringLiteral("green"));
    }
    if (m_option == kStates || m_option == kProgress)
        flagDetail(state, QStringLiteral("map"));
    else if (m_option == kPopulation)
        flagDetailPopulation(state, QStringLiteral("map"));
    else if (m_option == kTerritory)
        flagDetailTerritory(state, QStringLiteral("map"));
    capitalIcon(state);
}

void ExploreScreen::_on_ButtonZoomIn_pressed()
{
    if (auto* ctl = m_zoomBut ? m_zoomBut->property("controller").value<ZoomButtonsController*>() : nullptr)
        ctl->pinchOnce(explore::kZoomStepChange);
}

void ExploreScreen::_on_ButtonZoomOut_pressed()
{
    if (auto* ctl = m_zoomBut ? m_zoomBut->property("controller").value<ZoomButtonsController*>() : nullptr)
        ctl->pinchOnce(-explore::kZoomStepChange);
}

void ExploreScreen::clearTween()
{
    if (m_flight && m_flight->running()) {
        m_flight->stop();
        emit flightChanged();
    }
}

bool ExploreScreen::flightRunning() const
{
    return m_flight && m_flight->running();
}

void ExploreScreen::setCamPositionMove(QPointF target)
{
    if (!camera())
        return;
    if (!m_flight || m_flight->camera() != camera()) {
        delete m_flight;
        m_flight = new CameraFlight(camera(), this);
        connect(m_flight, &CameraFlight::arrived, this, &ExploreScreen::flightChanged);
    }
    // Straight to the target; the camera's clamped move is not used.
    m_flight->fly(target, explore::kFlightMs, QEasingCurve::InOutCubic);
    emit flightChanged();
}

// --- focus ------------------------------------------------------------------------------------------

void ExploreScreen::setHighlight(const QString& state)
{
    restoreHighlight();  // the state tapped again stays red: its flash is stopped here
    m_highlighted = state;
    for (StatePolygon* p : polygons(state)) {
        // A tap's flash runs on into the red it ends on.
        if (p->currentAnimation() == QLatin1String("green"))
            continue;
        p->stopAnimation();
        p->setTint(kRed);
    }
    emit highlightChanged();
}

void ExploreScreen::restoreHighlight()
{
    for (StatePolygon* p : polygons(m_highlighted)) {
        p->stopAnimation();
        p->setTint(p->modColor());
    }
}

void ExploreScreen::focus(const QString& key, const Focus& f, const QVariantMap& fields)
{
    if (f.capital)
        capitalIcon(key);
    clearFlag();
    const double zoom = camera() ? camera()->zoom() : 1.0;
    setCamPositionMove(f.anchor + QPointF(explore::focusOffset(zoom, m_unit), 0));
    if (f.highlight)
        setHighlight(key);
    if (f.banner == Banner::None || !map())
        return;

    auto* anchor = new QQuickItem(map()->mapLayer(QStringLiteral("flag")));
    anchor->setObjectName(QStringLiteral("emptyNode"));
    anchor->setPosition(f.anchor);
    addTag(anchor, kFlagPop);

    const bool state = f.banner == Banner::State;
    QVariantMap props = fields;
    props.insert("stateBanner", state);
    auto* b = qobject_cast<DetailBanner*>(create(state ? m_stateBannerComp : m_valueBannerComp, m_banners, props));
    if (!b) {
        return;
    }
    b->setObjectName(state ? QStringLiteral("flagDetailBanner") : QStringLiteral("flagDetailBannerUS"));
    b->setScreen(this);
    if (state) {
        if (const StateRecord* r = record(key)) {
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
    b->setTransformOrigin(QQuickItem::TopLeft);
    b->setScale(explore::kBannerScale * m_unit);
    addTag(b, kFlagPop);
    b->setMap(map());
    b->setEmptyNode(anchor);
    b->open();
}

void ExploreScreen::flagDetail(const QString& state, const QString&)
{
    const StateRecord* r = record(state);
    if (!r)
        return;
    focus(state, {QPointF(r->capPx, std::abs(r->capPy)), true, true, Banner::State},
          {{"countryName", state}, {"secondText", r->cap}});
}

void ExploreScreen::flagDetailFlag(const QString& state, const QString&)
{
    const StateRecord* r = record(state);
    if (!r)
        return;
    focus(state, {QPointF(r->ctrx, std::abs(r->ctry)), false, true, Banner::None}, {});
}

void ExploreScreen::flagDetailCity(const QString& city, const QString&)
{
    const CityRecord* c = m_cities.find(city);
    if (!c)
        return;
    focus(city, {QPointF(c->posx, c->posy), false, false, Banner::Value},
          {{"countryName", city}, {"secondText", c->st}, {"titleContext", "cities"}, {"secondContext", "states"}});
}

void ExploreScreen::flagDetailPopulation(const QString& state, const QString&)
{
    const StateRecord* r = record(state);
    if (!r)
        return;
    focus(state, {QPointF(r->ctrx, std::abs(r->ctry)), false, true, Banner::Value},
          {{"countryName", state}, {"secondText", explore::digitConvert(r->pop)}});
}

void ExploreScreen::flagDetailTerritory(const QString& state, const QString&)
{
    const StateRecord* r = record(state);
    if (!r)
        return;
    focus(state, {QPointF(r->ctrx, std::abs(r->ctry)), false, true, Banner::Value},
          {{"countryName", state}, {"secondText", explore::digitConvert(r->km)}, {"unitShown", true}});
}

void ExploreScreen::selectCountry(const QString& state, const QString&)
{
    flagDetail(state, QStringLiteral("but"));
}

void ExploreScreen::selectFlag(const QString& state, const QString&)
{
    flagDetailFlag(state, QStringLiteral("but"));
}

void ExploreScreen::selectCity(const QString& city)
{
    flagDetailCity(city, QStringLiteral("but"));
}

void ExploreScreen::setUnit(qreal unit)
{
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
    emit unitChanged();
}

void ExploreScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    MapScreen::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size() || m_refocusQueued)
        return;
    // Once the camera has its new zoom and the safe area its new place.
    m_refocusQueued = true;
    deferred([this] {
        m_refocusQueued = false;
        refocusBanner();
    }, this);
}

void ExploreScreen::refocusBanner()
{
    QQuickItem* anchor = nullptr;
    for (QObject* o : tagged(kFlagPop))
        if (o->objectName() == QLatin1String("emptyNode"))
            anchor = qobject_cast<QQuickItem*>(o);
    if (!anchor || !camera())
        return;
    // A resize resets the zoom: the place goes back left of the middle, where the banner has
    // room to its right, as the focus flight put it.
    clearTween();
    camera()->setPosition(anchor->position() + QPointF(explore::focusOffset(camera()->zoom(), m_unit), 0));
    const QPointF corner = m_safeArea ? m_safeArea->mapToScene(QPointF()) : QPointF();
    for (QObject* o : tagged(kFlagPop))
        if (auto* b = qobject_cast<DetailBanner*>(o)) {
            b->setProperty("offsetSafe", corner);
            b->follow();
        }
}

void ExploreScreen::clearFlag()
{
    destroyTagged(kFlagPop);
}

void ExploreScreen::clearFlagDetail()
{
    destroyTagged(kCapitalIconTag);
    destroyTagged(kFlagPop);
    restoreHighlight();  // stays remembered
}

// --- big flag and leaving --------------------------------------------------------------------------

void ExploreScreen::showBigStateFlag(const QString& code, const QString& state)
{
    double ratio = 1.5;
    const QUrl pic = flagPicture(code, &ratio);
    showBigCountryFlag(pic, state, m_pressPoint);
}

void ExploreScreen::showBigCountryFlag(const QUrl& picture, const QString& name, QPointF from)
{
    QQuickItem* host = m_safeArea ? m_safeArea.data() : this;
    // From where the player pressed (a scene point), else from the middle.
    const QPointF start = from.x() >= 0 ? host->mapFromScene(from) : QPointF(host->width() / 2, host->height() / 2);
    double ratio = 1.5;
    const QSize size = QImageReader(picture.toString().mid(3)).size();  // "qrc:/..." -> ":/..."
    if (size.height() > 0)
        ratio = double(size.width()) / size.height();
    auto* big = qobject_cast<BigFlag*>(create(m_bigFlagComp, host,
                                              {{"picture", picture}, {"ratio", ratio}, {"name", name}, {"startPos", start}}));
    if (!big)
        return;
    big->setObjectName(QStringLiteral("flagStateBigSize"));
    big->setZ(100);
    big->appear();
    deferred([big = QPointer<BigFlag>(big)] {
        if (big)
            big->fitName();
    }, big);
}

void ExploreScreen::showInterAd()
{
    if (auto* h = qobject_cast<InterAdHandOver*>(m_handOver)) {
        h->showAd(Screen::MainMenu);
        return;
    }
    openScreen(Screen::MainMenu);
}

}  // namespace fs
