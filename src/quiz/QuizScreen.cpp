/*
 * Runs one quiz game on the map and turns the core's decisions into what the player sees, hears
 * and has read out. Completion adopts the chrome's parts first; the base class then builds the
 * map, and onMapReady() starts the core with the state names. A picked state goes through
 * stateClicked() to the core, whose answered signal leads to the spoken verdict, score and next
 * question. The chrome's parts are guarded pointers, null when no chrome is found. Opening a
 * flag's detail highlights a state, whose name and former colour are remembered so that the colour
 * can be put back.
 */
#include "quiz/QuizScreen.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QQmlContext>
#include <cmath>

#include "ads/InterAdHandOver.h"
#include "core/ViewMaker.h"
#include "core/Navigation.h"
#include "camera/MapCamera.h"
#include "core/Global.h"
#include "core/Modes.h"
#include "map/StateMapItem.h"
#include "core/Announce.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/HintFlag.h"
#include "quiz/LabelFit.h"
#include "quiz/MapCursor.h"
#include "quiz/QuizChromeBase.h"
#include "quiz/QuizRules.h"
#include "quiz/QuizSpeech.h"
#include "quiz/TypeToPick.h"
#include "core/Tags.h"

namespace fs {
namespace {

// Calls a method by its name, so the target may be any object the chrome supplies; a null one is
// skipped.
void invoke(QObject* o, const char* method)
{
    if (o)
        QMetaObject::invokeMethod(o, method);
}

// The colour a polygon is at, or is heading for when an animation is still running.
QColor settledColour(StatePolygon* p)
{
    // A single-run animation ends at its last key, so that key is the colour to come: a green fade
    // caught half way reports the full green. One that loops has no end colour, and modColor() is
    // used instead.
    const QString anim = p->currentAnimation();
    if (anim.isEmpty())
        return p->tint();
    QVariantAnimation* a = p->animation(anim);
    return a && a->loopCount() == 1 ? a->keyValues().last().second.value<QColor>() : p->modColor();
}
}  // namespace

// The typing helper is made for every mode here because answersOnMap() and questionNamesState()
// are virtual: called from this constructor they would give the base class's answers, not the
// mode's. componentComplete() settles it.
QuizScreen::QuizScreen(const char* modeKey, QQuickItem* parent)
    : MapScreen(parent), m_core(new QuizCore(this, this, this)), m_mode(modeByKey(QString::fromLatin1(modeKey)))
{
    if (m_mode)
        setStyleVariant(m_mode->style);
    m_typing = new TypeToPick(this);
    connect(m_core, &QuizCore::answered, this, &QuizScreen::onAnswered);
}

QuizScreen::~QuizScreen() = default;

// The order matters: the keyboard helper is settled, then the chrome adopted, and only then does
// the base class build the map, because onMapReady() already uses the side bar and the status
// element.
void QuizScreen::componentComplete()
{
    // Made before the chrome binds to it; dropped by a mode whose answers are not on the map,
    // and in favour of the map cursor by one whose question names the state.
    if (!answersOnMap() || questionNamesState()) {
        delete m_typing;
        m_typing = nullptr;
        if (answersOnMap())
            m_cursor = new MapCursor(this);
        // typing and cursor share this signal, so a binding that read either one earlier reads it
        // again and drops the deleted helper.
        emit typingChanged();
    }
    adoptChrome();
    MapScreen::componentComplete();  // builds the map, then onMapReady()
}

void QuizScreen::adoptChrome()
{
    // Only direct children are searched, so a chrome nested deeper is not found. Without one the
    // part pointers stay null and unit() is 1.
    auto* c = findChild<QuizChromeBase*>(QString(), Qt::FindDirectChildrenOnly);
    if (!c)
        return;
    m_chrome = c;
    connect(c, &QuizChromeBase::unitChanged, this, [this] {
        // Once the new scale has laid the chrome out.
        deferred([this] { fitQuestion(); }, this);
        emit unitChanged();
    });
    setMap(c->m_map);
    setCamera(c->m_camera);
    m_overlay = c->m_overlay;
    m_bar = c->m_bar;
    m_hintLayer = c->m_hintLayer;
    m_hintComponent = c->m_hintComponent;
    m_hintArea = c->m_hintArea;
    m_labName = c->m_labName;
    m_animPl = c->m_animPl;
    m_yes = c->m_yes;
    m_no = c->m_no;
    m_zoomBut = c->m_zoomBut;
    m_handOver = c->m_handOver;
    m_flagAnchor = c->m_flagAnchor;
    m_answerArea = c->m_answerArea;
    m_status = c->m_status;
    m_announcer = c->m_announcer;
    // An invalid colour means the chrome sets none, and the core keeps its own fill.
    if (c->m_colorFill.isValid())
        m_core->colorFill = c->m_colorFill;
}

int QuizScreen::deckSize(int levelDiff) const
{
    // The fs:: is needed: inside the class the plain name finds this member, which hides the free
    // function. Without a row in the table the level's number is the deck size itself.
    return m_mode ? fs::deckSize(*m_mode, levelDiff) : levelDiff;
}

QString QuizScreen::modeKey() const
{
    return m_mode ? QString::fromLatin1(m_mode->key) : QString();
}

void QuizScreen::onMapReady()
{
    // Seeded before start(), and the opening is spoken after it, since the question is read from
    // the core's countryMain and levCountryCount.
    m_core->seedFromClock();
    if (m_bar && hasSideBar() && autoScroll())
        m_bar->connectScroll();
    QStringList base;
    for (const StateRecord& r : states().txtJson())
        base << r.name;
    m_core->start(base);
    speak(quiz::spokenOpening(spokenQuestion(m_core->countryMain), m_core->levCountryCount));
    if (m_status)
        m_status->forceActiveFocus(Qt::OtherFocusReason);
}

// --- speech -------------------------------------------------------------------------------------

QString QuizScreen::spokenQuestion(const QString& state) const
{
    return quiz::askState(state);
}

QString QuizScreen::spokenWrong(const QString& state) const
{
    return quiz::spokenWrongHit(state);
}

void QuizScreen::speak(const QString& text)
{
    // A reader speaks a name only when it changes: the same words again (two wrong answers at
    // 0 %) differ by a trailing no-break space.
    if (text == m_spokenText)
        m_spoken = m_spoken.endsWith(QChar(0xa0)) ? text : text + QChar(0xa0);
    else
        m_spoken = text;
    // The composed text is kept apart from the spoken one so that repeats alternate: X three times
    // running gives X, X with the space, then X again. Compared with m_spoken, the third would
    // look new.
    m_spokenText = text;
    emit spokenChanged();
}

void QuizScreen::onAnswered(const QString& state, Answer kind, QObject* source)
{
    // By now the core has moved on, so countryMain is the next question and currentRound - 1 the
    // number found: at round 4 of 25 the player hears 3 of 25. An empty next question makes the
    // text say that the game is over.
    const QString verdict = kind == Answer::Right ? quiz::spokenRight() : spokenWrong(state);
    const QString next = m_core->endGame ? QString() : spokenQuestion(m_core->countryMain);
    speak(quiz::spokenAfterAnswer(verdict, m_core->currentRound - 1, m_core->levCountryCount, m_core->scorePerc, next));
    // A right answer given on a button or flag renames or removes it: the focus goes to the
    // status, which a reader then speaks. Otherwise the focus stays where the player answers
    // and the status is announced.
    QQuickItem* focus = window() ? window()->activeFocusItem() : nullptr;
    // isAncestorOf() is false for the screen itself, so focus resting on the screen counts as
    // lost, just like no focus or focus elsewhere in the window.
    const bool lost = !focus || !isAncestorOf(focus);
    if (m_status && focus != m_status && (lost || (kind == Answer::Right && source))) {
        m_status->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    announce(m_announcer);
}

void QuizScreen::stateClicked(const QString& state)
{
    // The answer is judged first; the open flag details then close whatever the verdict.
    m_core->checkAnswer(state);
    clearFlagDetail();
}

// --- question ---------------------------------------------------------------------------------

void QuizScreen::createNameLabel(const QString& key, const char* context)
{
    if (!m_labName)
        return;
    m_labName->setProperty("text", QCoreApplication::translate(context, key.toUtf8().constData()));
    // Fitted at once too, so the states are framed round the question's final box.
    fitQuestion();
    // The animation may be destroyed before the deferred call runs; the guarded pointer is then
    // null and invoke() skips it.
    QPointer<QObject> anim = m_animPl;
    deferred([this, anim] {
        fitQuestion();
        invoke(anim, "restart");
    }, this);
}

qreal QuizScreen::unit() const
{
    return m_chrome ? m_chrome->m_unit : 1.0;
}

void QuizScreen::fitQuestion()
{
    QQuickItem* label = m_labName;
    if (!label)
        return;
    // Lines are counted at the one-line font, because a smaller font left by the previous question
    // could hide a wrap. A text that takes two lines at 40 gets 24 with -12 spacing, even if it
    // would fit on one line at 24. The ink is centred last, once the font is final.
    quiz::applyFontFit(label, quiz::questionFont(1), unit());
    const int lines = quiz::lineCount(label);
    if (lines >= 2)
        quiz::applyFontFit(label, quiz::questionFont(lines), unit());
    quiz::centreInk(label);
}

// --- colouring --------------------------------------------------------------------------------

void QuizScreen::paintRight(const QString& state, const QColor& green)
{
    for (StatePolygon* p : polygons(state)) {
        // Key 0 is where the fade starts and key 1 where it ends, so each polygon goes from the
        // core's fill colour to this answer's green.
        p->setAnimationKey(QStringLiteral("green"), 0, m_core->colorFill);
        p->setAnimationKey(QStringLiteral("green"), 1, green);
        p->play(QStringLiteral("green"));
        addTag(p, tags::correctAnswer);
    }
    if (hasSideBar())
        moveFlag(state);
}

void QuizScreen::paintWrong(const QString& state)
{
    // Keys 0 and 2 are set to the polygon's present modColor(), so the flash starts and ends
    // there, while key 1 keeps the colour the animation already has. paintHint() works the same
    // way.
    for (StatePolygon* p : polygons(state)) {
        p->setAnimationKey(QStringLiteral("red"), 0, p->modColor());
        p->setAnimationKey(QStringLiteral("red"), 2, p->modColor());
        p->play(QStringLiteral("red"));
    }
}

void QuizScreen::paintHint(const QString& state)
{
    for (StatePolygon* p : polygons(state)) {
        p->setAnimationKey(QStringLiteral("hintColor"), 0, p->modColor());
        p->setAnimationKey(QStringLiteral("hintColor"), 2, p->modColor());
        p->play(QStringLiteral("hintColor"));
    }
}

void QuizScreen::markFound(const QString& state)
{
    addTag(stateBase(state), tags::correctCountry);
}

bool QuizScreen::isFound(const QString& state) const
{
    // The mark is the tag markFound() sets on the state's base; a name without a base counts as
    // not found.
    StateBase* b = stateBase(state);
    return b && hasTag(b, tags::correctCountry);
}

void QuizScreen::clearCirclePointers()
{
    destroyTagged(tags::circlePointer);
    destroyTagged(tags::circlePointerHint);
}

// --- sounds, zoom buttons, camera, hand-over -------------------------------------------------------

void QuizScreen::playYes()
{
    invoke(m_yes, "play");
}

void QuizScreen::playNo()
{
    invoke(m_no, "play");
}

void QuizScreen::setZoomButtonsVisible(bool visible)
{
    if (m_zoomBut)
        m_zoomBut->setVisible(visible);
}

void QuizScreen::handOver()
{
    // The hand-over item is told which screen follows, so this path returns rather than open the
    // menu as well. Without such an item the menu opens directly.
    if (auto* h = qobject_cast<InterAdHandOver*>(m_handOver)) {
        h->showAd(Screen::MainMenu);
        return;
    }
    openScreen(Screen::MainMenu);
}

// --- side bar -----------------------------------------------------------------------------------

QPoint QuizScreen::pointerOnOverlay() const
{
    if (!camera() || !map() || !m_overlay)
        return {};
    // int() cuts towards zero: 12.9 becomes 12 and -3.7 becomes -3.
    const QPointF p = m_overlay->mapFromItem(map(), camera()->pointerScreen());
    return QPoint(int(p.x()), int(p.y()));
}

QPoint QuizScreen::actionPoint(const QString&) const
{
    return pointerOnOverlay();
}

QPoint QuizScreen::stateOnScreen(const QString& state) const
{
    // The centre's y is made positive whichever sign the record holds. An unknown state gives (0,
    // 0), which a caller cannot tell from a real corner point.
    const StateRecord* r = record(state);
    return r ? mapPointOnScreen(QPointF(r->ctrx, std::abs(r->ctry))) : QPoint();
}

QRectF QuizScreen::stateBoxOnScreen(const QString& state) const
{
    const StateRecord* r = record(state);
    if (!r || r->vert.isEmpty() || !map() || !m_overlay)
        return {};
    // Uniting QRectFs ignores a null one, and a bare point has no width or height, so each vertex
    // is grown by half a unit on every side. Vertices (10, 20) and (30, 50) give a box from (9.5,
    // 19.5) to (30.5, 50.5).
    QRectF outline;
    for (const QPoint& v : r->vert)
        outline |= QRectF(v, QSizeF(0, 0)).adjusted(-0.5, -0.5, 0.5, 0.5);
    QQuickItem* layer = map()->mapLayer(QStringLiteral("empty"));
    const auto seen = [&](QPointF p) {
        return layer ? m_overlay->mapFromItem(layer, p) : m_overlay->mapFromItem(map(), map()->mapToScreen(p));
    };
    // The same copy of the map as the state's centre.
    const QPointF centre(r->ctrx, std::abs(r->ctry));
    // stateOnScreen() may have moved the centre one map period to the right, and the box must
    // follow. With a period of 1000 on screen, a centre seen at -300 is placed at 700, so the
    // whole box shifts by 1000.
    const QPointF shift = QPointF(stateOnScreen(state)) - seen(centre);
    return QRectF(seen(outline.topLeft()), seen(outline.bottomRight())).normalized().translated(shift);
}

CollectedFlagItem* QuizScreen::moveFlag(const QString& state)
{
    const StateRecord* r = record(state);
    if (!m_bar || !r)
        return nullptr;
    // The flag starts at actionPoint(), which a mode can override, and its picture is named by the
    // postal code in lower case.
    return m_bar->moveFlag(state, r->cap, r->postal.toLower(), actionPoint(state));
}

QPoint QuizScreen::mapPointOnScreen(QPointF mapPoint) const
{
    if (!map() || !m_overlay)
        return {};
    // Through the marker layer, so the point is on the copy of the map the markers use.
    QQuickItem* layer = map()->mapLayer(QStringLiteral("empty"));
    const QPointF seen = layer ? m_overlay->mapFromItem(layer, mapPoint) : m_overlay->mapFromItem(map(), map()->mapToScreen(mapPoint));
    // A larger zoom value shows more of the map, so one period covers fewer pixels: at zoom 2 it
    // is half of kPeriod. With no camera or a zoom of 0 the period is 0, and overlayPoint() has no
    // distance to shift by.
    const double period = camera() && camera()->zoom() > 0 ? StateMapItem::kPeriod / camera()->zoom() : 0;
    return quiz::overlayPoint(seen, period);
}

void QuizScreen::flagDetail(const QString& state)
{
    const StateRecord* r = record(state);
    if (!r)
        return;
    const double zoom = camera() ? camera()->zoom() : 1.0;
    // The camera aims right of the state by 50 at kMinZoom, 900 at kMaxZoom and 475 half way
    // between, which leaves the state left of the centre.
    m_core->setCamPositionMove(QPointF(r->ctrx + quiz::flagDetailShift(zoom), std::abs(r->ctry)));
    // Restored before the new colour is read: if the same state is opened twice, its beige would
    // otherwise be remembered as its own colour.
    if (!m_prevCountry.isEmpty())
        for (StatePolygon* p : polygons(m_prevCountry))
            p->setTint(m_prevColor);
    m_prevCountry = state;
    const QList<StatePolygon*> ps = polygons(state);
    // Read before the loop below stops the animation, which settledColour() needs to find the end
    // colour. The first polygon's colour stands for the whole state when it is put back.
    if (!ps.isEmpty())
        m_prevColor = settledColour(ps.first());
    // A green still fading in would paint over the highlight.
    for (StatePolygon* p : ps) {
        p->stopAnimation();
        p->setTint(quiz::highlightBeige());
    }
    emit highlightChanged();
}

void QuizScreen::clearFlagDetail()
{
    // The highlight's colour is put back, but m_prevCountry stays set until colorMap256() empties
    // it, so a repeated call sets the same tint again.
    const QList<QObject*> open = tagged(tags::flagDetail);
    for (QObject* o : open)
        if (auto* f = qobject_cast<CollectedFlagItem*>(o))
            f->tweenOut();
    if (!m_prevCountry.isEmpty())
        for (StatePolygon* p : polygons(m_prevCountry))
            p->setTint(m_prevColor);
}

void QuizScreen::colorMap256()
{
    // The highlighted state is an answered one, which the style leaves alone; give it its
    // colour back before the memory goes, so it cannot stay beige.
    if (!m_prevCountry.isEmpty())
        for (StatePolygon* p : polygons(m_prevCountry))
            p->setTint(m_prevColor);
    // With the name gone, neither flagDetail() nor clearFlagDetail() can later put a colour from
    // before the restyle over the new one.
    m_prevCountry.clear();
    emit highlightChanged();
    MapScreen::colorMap256();
}

// --- hint pop-ups -------------------------------------------------------------------------------

QList<QRectF> QuizScreen::hintKeepClear() const
{
    QList<QRectF> out;
    if (!m_hintLayer)
        return out;
    if (m_bar && m_bar->isVisible()) {
        // An empty bar does not block its whole area, though any open parts it reports still
        // count. Everything is converted to the pop-up layer's coordinates, which the placement
        // uses.
        if (m_bar->count() > 0)
            out << m_hintLayer->mapRectFromItem(m_bar, m_bar->boundingRect());
        out << m_bar->openParts(m_hintLayer);
    }
    if (m_zoomBut && m_zoomBut->isVisible())
        out << m_hintLayer->mapRectFromItem(m_zoomBut, m_zoomBut->boundingRect());
    // The flag to find stays seen beside the map.
    if (m_flagAnchor && m_flagAnchor->isVisible())
        out << m_hintLayer->mapRectFromItem(m_flagAnchor, m_flagAnchor->boundingRect());
    return out;
}

void QuizScreen::showHintFlag(const QString& state)
{
    const Global* g = Global::instance();
    if (!g || !g->get_setting(QStringLiteral("settings"), QStringLiteral("showHint")).toBool())
        return;
    const StateRecord* r = record(state);
    if (!r || !m_hintComponent || !m_hintLayer)
        return;
    const QPoint at = actionPoint(state);
    auto* pop = makeView<HintFlagItem>(m_hintComponent, m_hintLayer, this, {}, [&](HintFlagItem* pop) {
        pop->setPosition(at);
        pop->setScale(HintFlagItem::kScale * unit());
        const QRectF layer = m_hintLayer->boundingRect();
        // The pop-up may use the chrome's hint area cut to the layer, or the whole layer when
        // there is no such area.
        const QRectF free = m_hintArea ? m_hintLayer->mapRectFromItem(m_hintArea, m_hintArea->boundingRect()).intersected(layer) : layer;
        pop->setPlacement(free, hintKeepClear(), hintKeepsSeen(state));
    });
    if (!pop)
        return;
    pop->countrL = state;
    pop->capL = r->cap;
    pop->flagTex = r->postal.toLower();
    // The three fields are plain members, so one signal after the last assignment lets bindings
    // read a complete set before setFlag() runs.
    emit pop->fieldsChanged();
    pop->setFlag();
}

}  // namespace fs
