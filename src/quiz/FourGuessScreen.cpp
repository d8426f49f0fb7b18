#include "quiz/FourGuessScreen.h"

#include <QImageReader>
#include <cmath>

#include "quiz/AnswerRules.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"

namespace fs {
namespace {
const QString kGuessFlag = QStringLiteral("guessFlag");

}  // namespace

FourGuessScreen::FourGuessScreen(QQuickItem* parent)
    : QuizScreen("guessFour", parent), m_lines(new GuessItems(this)), m_flags(new GuessItems(this))
{
}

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
    drawLinesToFlag(quiz::candidates(state, m_allNames, quiz::kGuessCount, core()->rng()));
    createNameLabel(state);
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

void FourGuessScreen::drawLinesToFlag(const QStringList& names)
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
    const auto bySlot = quiz::assignGuessSlots(centres);
    for (int slot = 0; slot < quiz::kGuessCount; ++slot) {
        const int i = bySlot[slot];
        const QPointF c = centres[i];
        auto* line = new GuessLine(c, c + quiz::guessSlot(slot).lineEnd, this);
        addTag(line, kGuessFlag);
        m_lines->append(line);
        line->appear();

        const QString file = QStringLiteral(":/assets/flags/usFlag/%1.png").arg(record(names[i])->postal.toLower());
        const QSize px = QImageReader(file).size();
        const double aspect = px.height() > 0 ? double(px.width()) / px.height() : 0;
        auto* flag = new GuessFlag(names[i], slot, c, QUrl(QStringLiteral("qrc") + file), aspect, this);
        addTag(flag, kGuessFlag);
        m_flags->append(flag);
        flag->appear();
    }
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
        a->setKeyValues({{0.0, own}, {1.0 / 3, green}, {2.0 / 3, green}, {1.0, own}});
        p->play(QStringLiteral("green2"));
    }
}

void FourGuessScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QuizScreen::geometryChange(newGeometry, oldGeometry);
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
