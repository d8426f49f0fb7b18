/*
 * Runs the question in which the player picks one state's flag out of several, each drawn on the
 * map with a line starting at its state's centre. showQuestion() fades the old candidates, draws
 * new ones and adds the name label; a tap goes through ray2Dpoint(), flagAt() and checkFlag() to
 * the core, and answerFeedback() acts on the flag. Positions are in map coordinates, so taps are
 * converted to the map and hint rectangles to the screen. The opening question is drawn again when
 * the view is framed, from the names kept in m_candidates.
 */
#include "quiz/FourGuessScreen.h"

#include <QImageReader>
#include <cmath>

#include "camera/CameraInput.h"
#include "camera/ZoomLimits.h"
#include "quiz/AnswerRules.h"
#include "quiz/QuizCore.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizSpeech.h"

namespace fs {
namespace {
// Shared by lines and flags, so one lookup finds both kinds and a cast tells them apart.
const QString kGuessFlag = QStringLiteral("guessFlag");

QString flagFile(const StateRecord& r)
{
    // A postal code of "TX" gives ":/assets/flags/usFlag/tx.png". QImageReader takes this form;
    // drawLinesToFlag() puts "qrc" in front to make the URL of the same file.
    return QStringLiteral(":/assets/flags/usFlag/%1.png").arg(r.postal.toLower());
}

double flagAspect(const StateRecord& r)
{
    const QSize px = QImageReader(flagFile(r)).size();
    // A picture 300 wide and 200 high gives 1.5. An unreadable file has an invalid size with
    // height -1, so it yields 0.
    return px.height() > 0 ? double(px.width()) / px.height() : 0;
}

}  // namespace

FourGuessScreen::FourGuessScreen(QQuickItem* parent)
    : QuizScreen("guessFour", parent), m_lines(new GuessItems(this)), m_flags(new GuessItems(this))
{
}

// Keeps the order of m_flags, to which new flags are appended; flagAt() relies on this when it
// searches backwards.
QList<GuessFlag*> FourGuessScreen::flags() const
{
    QList<GuessFlag*> out;
    for (QObject* o : m_flags->items())
        if (auto* f = qobject_cast<GuessFlag*>(o))
            out << f;
    return out;
}

void FourGuessScreen::showQuestion(const QString& state)
{
    // The previous question's candidates fade out while the new ones come in.
    for (QObject* o : tagged(kGuessFlag)) {
        if (auto* f = qobject_cast<GuessFlag*>(o))
            f->fadeOut();
        else if (auto* l = qobject_cast<GuessLine*>(o))
            l->fadeOut();
    }
    // Has to follow the loop above: the new items get the same tag, so the other order would fade
    // them out as well.
    drawLinesToFlag(quiz::candidates(state, m_allNames, quiz::kGuessCount, core()->rng()));
    createNameLabel(state);
}

QString FourGuessScreen::spokenQuestion(const QString& state) const
{
    return quiz::askFourFlags(state);
}

QString FourGuessScreen::spokenWrong(const QString& state) const
{
    return quiz::spokenWrongFlag(state);
}

QList<QRectF> FourGuessScreen::hintKeepsSeen(const QString& hinted) const
{
    QList<QRectF> out;
    if (const QRectF box = stateBoxOnScreen(hinted); !box.isEmpty())
        out << box;
    for (GuessFlag* f : flags())
        if (f->tapEnabled()) {
            const QRectF r = f->pictureAtRest();
            out << QRectF(QPointF(mapPointOnScreen(r.topLeft())), QPointF(mapPointOnScreen(r.bottomRight()))).normalized();
        }
    return out;
}

double FourGuessScreen::boxScaleAt(const QStringList& names, double zoom) const
{
    double narrowest = 0;
    for (const QString& n : names)
        if (const StateRecord* r = record(n)) {
            const double w = quiz::pictureInBox(quiz::kFlagBox, flagAspect(*r), Qt::AlignCenter).width();
            // Zero means no width yet, so widths of 60, 40 and 50 leave 60, 40 and 40 in turn.
            narrowest = narrowest > 0 ? std::min(narrowest, w) : w;
        }
    return quiz::guessBoxScale(zoom, narrowest);
}

QRectF FourGuessScreen::candidatesBox(const QStringList& names, double boxScale) const
{
    QRectF box;
    std::array<QPointF, quiz::kGuessCount> centres;
    if (names.size() != quiz::kGuessCount)
        return box;
    for (int i = 0; i < quiz::kGuessCount; ++i) {
        const StateRecord* r = record(names[i]);
        if (!r)
            return {};
        centres[i] = QPointF(r->ctrx, std::abs(r->ctry));
    }
    // bySlot[slot] is the index of the candidate in that slot. drawLinesToFlag() uses the same
    // centres and assignment, so each candidate is measured at the slot it is drawn in.
    const auto bySlot = quiz::assignGuessSlots(centres);
    for (int slot = 0; slot < quiz::kGuessCount; ++slot)
        box |= QRectF(centres[bySlot[slot]] + quiz::guessFlagOffset(slot, boxScale), quiz::kFlagBox * boxScale);
    return box;
}

void FourGuessScreen::drawLinesToFlag(const QStringList& names, double boxScale)
{
    if (names.size() != quiz::kGuessCount)
        return;
    std::array<QPointF, quiz::kGuessCount> centres;
    for (int i = 0; i < quiz::kGuessCount; ++i) {
        const StateRecord* r = record(names[i]);
        if (!r)
            return;
        centres[i] = QPointF(r->ctrx, std::abs(r->ctry));
    }
    // Stored only once every name has a record: a bad list returns earlier, keeps the former
    // candidates and draws nothing, and the loop below can dereference its records untested.
    m_candidates = names;
    // The negated test catches NaN along with zero and negative values; the scale then comes from
    // the current zoom.
    if (!(boxScale > 0))
        boxScale = boxScaleAt(names, camera() ? camera()->zoom() : 1.0);
    const auto bySlot = quiz::assignGuessSlots(centres);
    for (int slot = 0; slot < quiz::kGuessCount; ++slot) {
        const int i = bySlot[slot];
        const QPointF c = centres[i];
        auto* line = new GuessLine(c, c + quiz::guessSlot(slot).lineEnd, this);
        addTag(line, kGuessFlag);
        m_lines->append(line);
        line->appear();

        const StateRecord* r = record(names[i]);
        auto* flag = new GuessFlag(names[i], slot, c, QUrl(QStringLiteral("qrc") + flagFile(*r)), flagAspect(*r), this, boxScale);
        addTag(flag, kGuessFlag);
        m_flags->append(flag);
        flag->appear();
    }
}

void FourGuessScreen::onMapReady()
{
    QuizScreen::onMapReady();
    if (auto* input = findChild<CameraInput*>())
        connect(input, &CameraInput::framed, this, &FourGuessScreen::frameOpeningQuestion);
}

void FourGuessScreen::frameOpeningQuestion()
{
    auto* input = findChild<CameraInput*>();
    MapCamera* cam = camera();
    // This runs on each framed signal, so it has to stop by itself once the opening question has
    // been answered or passed.
    if (!input || !cam || core()->countClickAll > 0 || core()->currentRound != 1 || m_candidates.isEmpty())
        return;
    // The flags grow as the view draws back to take them in: a few rounds settle both.
    const QRectF room = input->framedArea();
    double zoom = cam->zoom(), boxScale = 1;
    QRectF box = kStatesBounds;
    for (int round = 0; round < 4; ++round) {
        // Sizes the flags for the last zoom, then finds the zoom that takes in the states and
        // those flags. After the last round box and boxScale belong together, and that pair serves
        // the framing and the redraw.
        boxScale = boxScaleAt(m_candidates, zoom);
        box = kStatesBounds | candidatesBox(m_candidates, boxScale);
        zoom = std::clamp(frameZoom(box.size(), room.size()), cam->minZoom(), cam->maxZoom());
    }
    frameBox(cam, room, box);
    // The opening candidates again, at the size the framed view asks for.
    for (QObject* o : tagged(kGuessFlag)) {
        if (auto* f = qobject_cast<GuessFlag*>(o)) {
            // flagAt() skips a flag closed to taps, so the old set takes none even if its deletion
            // comes later.
            f->setTapEnabled(false);
            f->setOpacity(0);
        } else if (auto* l = qobject_cast<GuessLine*>(o)) {
            l->setOpacity(0);
        }
    }
    destroyTagged(kGuessFlag);
    drawLinesToFlag(m_candidates, boxScale);
}

GuessFlag* FourGuessScreen::flagAt(QPointF screenPoint) const
{
    const StateMapItem* m = map();
    if (!m || !camera())
        return nullptr;
    // The flags are on the map's first repeat; a tap on the repeat to its right is folded back.
    const qreal left = m->mapToScreen(QPointF(0, 0)).x();
    const qreal right = m->mapToScreen(QPointF(StateMapItem::kPeriod, 0)).x();
    const QPointF folded(quiz::foldTapX(screenPoint.x(), right, m->width(), right - left), screenPoint.y());
    const QPointF at = m->screenToMap(folded);
    const qreal minSide = kMinTapSide * camera()->zoom();
    // The newest flag is drawn on top, so it is found first. A flag still transparent at its
    // state's centre is not there for the player yet.
    const QList<GuessFlag*> fs = flags();
    for (auto it = fs.crbegin(); it != fs.crend(); ++it)
        if ((*it)->tapEnabled() && (*it)->opacity() >= kMinTapOpacity && (*it)->tapArea(minSide).contains(at))
            return *it;
    return nullptr;
}

void FourGuessScreen::ray2Dpoint()
{
    if (!camera())
        return;
    if (GuessFlag* f = flagAt(camera()->pointerScreen()))
        checkFlag(f);
}

void FourGuessScreen::checkFlag(GuessFlag* flag)
{
    if (!flag || !flag->tapEnabled())
        return;
    flag->pressFlag();
    core()->checkAnswer(flag->country(), flag);
}

void FourGuessScreen::answerFeedback(QObject* source, Answer kind)
{
    auto* f = qobject_cast<GuessFlag*>(source);
    if (!f)
        return;
    // A right flag is closed to further taps: checkFlag() then ignores it and hintKeepsSeen()
    // leaves it out.
    if (kind == Answer::Right)
        f->setTapEnabled(false);
    else
        f->wrongAnsw();
}

void FourGuessScreen::paintRight(const QString& state, const QColor& green)
{
    // A flash that returns to the state's own colour: the state stays in the pool.
    for (StatePolygon* p : polygons(state)) {
        QVariantAnimation* a = p->animation(QStringLiteral("green2"));
        if (!a)
            continue;
        const QColor own = p->modColor();
        // Over 900 ms this would turn to green for 300, hold it for 300 and return for 300. The
        // own colour is read at each play, so the flash ends on the one it started from.
        a->setKeyValues({{0.0, own}, {1.0 / 3, green}, {2.0 / 3, green}, {1.0, own}});
        p->play(QStringLiteral("green2"));
    }
}

void FourGuessScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QuizScreen::geometryChange(newGeometry, oldGeometry);
    // A mere move is skipped, and m_resizeQueued folds several size changes into one recompute.
    // The flag is cleared before that call, so a size change it causes can queue another.
    if (newGeometry.size() == oldGeometry.size() || m_resizeQueued)
        return;
    // The content container places itself only when asked: at the end of the frame, once the
    // window has its new shape.
    m_resizeQueued = true;
    deferred([this] {
        m_resizeQueued = false;
        if (overlay())
            QMetaObject::invokeMethod(overlay(), "recompute");
    }, this);
}

}  // namespace fs
