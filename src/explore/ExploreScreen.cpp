/*
 * Runs the explore screen: it picks what the map and the side list show for the chosen option and
 * passes taps on the map, the marks and the rows to the focus helper. Layers, tap blocking,
 * colouring, pop-ins, bar growth, names and list are set together in
 * _on_OptionButtListFlag_item_selected, which onMapReady first enters with "states". Map taps and
 * row presses share m_canNotClick, held either by a short timer or by the option itself. Painting,
 * lists, marks and focus are left to four helpers made in the constructor.
 */
#include "explore/ExploreScreen.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>

#include "ads/InterAdHandOver.h"
#include "camera/MapCamera.h"
#include "camera/ZoomButtonsController.h"
#include "core/Navigation.h"
#include "core/Global.h"
#include "explore/ExploreColourings.h"
#include "explore/ExploreFocus.h"
#include "explore/ExploreLists.h"
#include "explore/ExploreMarkerLayers.h"
#include "explore/ExploreRules.h"
#include "explore/ExploreText.h"
#include "explore/ListPanel.h"
#include "map/MapMarkers.h"
#include "map/StateMapItem.h"

namespace fs {
namespace {
// The option names double as translation keys, and some as list names. kMap and kRow are no
// options: they tell the focus helper whether a request came from the map or a row.
const QString kStates = QStringLiteral("states");
const QString kCities = QStringLiteral("cities");
const QString kFlags = QStringLiteral("flags");
const QString kPopulation = QStringLiteral("population");
const QString kTerritory = QStringLiteral("territory");
const QString kProgress = QStringLiteral("your progress");
const QString kMap = QStringLiteral("map");
const QString kRow = QStringLiteral("but");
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
    m_focus = new ExploreFocus(this, m_cities);
    // m_focus is the context object, so both connections end when it is destroyed.
    connect(m_marks, &ExploreMarkerLayers::flagPressed, m_focus,
            [this](const QString& code, const QString& state, QPointF at) { m_focus->showBigStateFlag(code, state, at); });
    connect(m_marks, &ExploreMarkerLayers::cityPressed, m_focus,
            [this](const QString& city) { m_focus->flagDetailCity(city, kMap); });
}

ExploreScreen::~ExploreScreen() = default;

// --- lists ----------------------------------------------------------------------------------------

QString ExploreScreen::shownList() const
{
    // Flags and progress reuse the states list, so pressRow needs m_option to tell what a press on
    // one of its rows means.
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
    // A name on two lines gets face 1, so size 19 in "resize1"; one on four or more gets 14 in
    // "resize3".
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
    // The list is part of the picked key, as the same state can stand in several lists and just
    // the pressed row should count as picked.
    const QString picked = list + u'/' + key;
    if (picked != m_pickedRow) {
        m_pickedRow = picked;
        emit pickedRowChanged();
    }
    if (list == kCities)
        m_focus->flagDetailCity(key, kRow);
    else if (list == kPopulation)
        m_focus->flagDetailPopulation(key, kRow);
    else if (list == kTerritory)
        m_focus->flagDetailTerritory(key, kRow);
    else if (m_option == kStates || m_option == kProgress)
        selectCountry(key);
    else if (m_option == kFlags)
        m_focus->flagDetailFlag(key, kRow);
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
        // With no Global or no saved setting the buttons stay visible; a saved value that reads as
        // false hides them.
        m_zoomBut->setVisible(!zoom.isValid() || zoom.toBool());
    }
    _on_OptionButtListFlag_item_selected(kStates);
}

bool ExploreScreen::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (m_panel && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        const auto* pe = static_cast<QPointerEvent*>(event);
        if (!pe->points().isEmpty())
            m_panel->screenPressed(pe->points().first().scenePosition());
    }
    // Returning false lets the press go on to the control under it; the panel has merely been told
    // where it fell.
    return false;
}

void ExploreScreen::_on_OptionButtListFlag_item_selected(const QString& option)
{
    // An unknown option changes nothing. Choosing the current one again is not skipped: it
    // repaints the map and restarts the pop-ins or bars.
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
        // The running animation goes first, so that two never write the growth in turn, and the
        // bars drop to 0 at once.
        if (m_bars)
            m_bars->stop();
        delete m_bars.data();
        setBarGrowth(0);
        auto* a = new QVariantAnimation(this);
        a->setKeyValueAt(0, 0.0);
        // The animated value itself is not read. Its keys hold 0 through the delay and then change
        // steadily, which makes valueChanged fire during the fill.
        a->setKeyValueAt(double(kBarDelayMs) / (kBarDelayMs + kBarMs), 0.0);
        a->setKeyValueAt(1, 1.0);
        a->setDuration(kBarDelayMs + kBarMs);
        // Cubic ease-out of the fill after the hold.
        connect(a, &QVariantAnimation::valueChanged, this, [this, a](const QVariant&) {
            // The growth comes from the clock: time within the hold counts as 0, and halfway
            // through the fill t is 0.5, which eases to 0.875.
            const double t = std::max(0, int(a->currentTime()) - kBarDelayMs) / double(kBarMs);
            setBarGrowth(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::min(t, 1.0)));
        });
        m_bars = a;
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    m_namesToggleShown = !(city || flag);
    setNamesOn(names);
    // Emitted here as well because setNamesOn stays silent when m_namesOn is unchanged, while
    // m_namesToggleShown may have changed.
    emit namesChanged();
    m_focus->clearFlag();
    m_lists->show(shownList());
    emit optionChanged();
}

void ExploreScreen::setNamesOn(bool on)
{
    // The layer is set before the no-change test, so it is brought in line even when m_namesOn
    // already has this value.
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

void ExploreScreen::customColorMap()
{
    m_focus->forgetHighlight();
    MapScreen::customColorMap();
}

void ExploreScreen::colorMap256()
{
    m_focus->forgetHighlight();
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
    // Blocked before the pick, so whatever the pick sets off runs with further taps already off.
    startTapBlock(kTapBlockMs);
    // No fold into the first period: only the copy at map x 0..6800 answers.
    getColorID(camera()->pointerMap());
}

void ExploreScreen::startTapBlock(int ms)
{
    setCanNotClick(true);
    delete m_tapWait.data();
    m_tapWait = after(ms, [this] {
        // "cities" and "flags" keep map taps off for as long as they are chosen, so the end of a
        // timed block lifts it just for the options named here.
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
        // The first key is written again on each click, so the fade to the highlight starts from
        // the current m_colorFill. Each polygon of the state plays its own copy.
        p->setAnimationKey(QStringLiteral("green"), 0, m_colorFill);
        p->setAnimationKey(QStringLiteral("green"), 1, ExploreFocus::highlightColor());
        p->play(QStringLiteral("green"));
    }
    // "cities" and "flags" have no branch, as clickOnMap turns map taps away under them.
    if (m_option == kStates || m_option == kProgress)
        m_focus->flagDetail(state, kMap);
    else if (m_option == kPopulation)
        m_focus->flagDetailPopulation(state, kMap);
    else if (m_option == kTerritory)
        m_focus->flagDetailTerritory(state, kMap);
    capitalIcon(state);
}

void ExploreScreen::_on_ButtonZoomIn_pressed()
{
    // The controller is read from the button item at each press; if either is null the press does
    // nothing.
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
    m_focus->clearTween();
}

// --- focus ------------------------------------------------------------------------------------------

void ExploreScreen::flagDetail(const QString& state)
{
    m_focus->flagDetail(state, kMap);
}

void ExploreScreen::clearFlagDetail()
{
    m_focus->clearFlagDetail();
}

void ExploreScreen::selectCountry(const QString& state)
{
    // Same detail as a tap on the map, but reported as coming from a row.
    m_focus->flagDetail(state, kRow);
}

void ExploreScreen::setUnit(qreal unit)
{
    // A scale of zero or less is refused, and an unchanged one does not reach the focus helper or
    // signal again.
    if (unit <= 0 || unit == m_unit)
        return;
    m_unit = unit;
    m_focus->setUnit(unit);
    emit unitChanged();
}

void ExploreScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    MapScreen::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no refocus. While one is queued, further size changes add none: width and
    // then height changing before it runs give a single refocus.
    if (newGeometry.size() == oldGeometry.size() || m_refocusQueued)
        return;
    // Once the camera has its new zoom and the safe area its new place.
    m_refocusQueued = true;
    deferred([this] {
        // Cleared before the refocus, so a size change during it can queue another.
        m_refocusQueued = false;
        m_focus->refocus();
    }, this);
}

// --- leaving ---------------------------------------------------------------------------------------

void ExploreScreen::showInterAd()
{
    // With a hand-over object, the way to the main menu is left to it; when m_handOver is null or
    // of another type, the menu opens directly.
    if (auto* h = qobject_cast<InterAdHandOver*>(m_handOver)) {
        h->showAd(Screen::MainMenu);
        return;
    }
    openScreen(Screen::MainMenu);
}

}  // namespace fs
