/*
 * Plays a round in which the map shows one state and buttons offer names for it. onMapReady() tags
 * the buttons and chooses the grid before the base class continues. From then on showQuestion()
 * aims the camera, relabels and rewires the buttons and starts the pulse, and a press goes to the
 * core, whose verdict returns through answerFeedback(). Caption fitting is deferred because it
 * measures text that must be laid out first, and a resize queues the same work once.
 */
#include "quiz/SixStateScreen.h"

#include <QCoreApplication>
#include <cmath>

#include "quiz/AnswerButton.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/LabelFit.h"
#include "quiz/QuizSpeech.h"
#include "quiz/StateClue.h"

namespace fs {

namespace {
// The answer buttons under an item, in the order they are laid out.
void collectButtons(QQuickItem* in, QList<QQuickItem*>& out)
{
    // Depth first, so nested layouts keep their child order; the search does not go inside a
    // button.
    for (QQuickItem* c : in->childItems()) {
        if (qobject_cast<AnswerButton*>(c))
            out << c;
        else
            collectButtons(c, out);
    }
}
}  // namespace

SixStateScreen::SixStateScreen(QQuickItem* parent) : QuizScreen("sixState", parent)
{
    // Captions are fitted in terms of unit(), so a new unit makes the old fit wrong.
    connect(this, &QuizScreen::unitChanged, this, [this] { deferred([this] { fitCaptions(); }, this); });
}

QList<AnswerButton*> SixStateScreen::buttons() const
{
    QList<AnswerButton*> out;
    for (QObject* o : tagged(QStringLiteral("buttonList")))
        if (auto* b = qobject_cast<AnswerButton*>(o))
            out << b;
    return out;
}

void SixStateScreen::onMapReady()
{
    QList<QQuickItem*> found;
    if (answerArea())
        collectButtons(answerArea(), found);
    for (QQuickItem* b : std::as_const(found))
        addTag(b, QStringLiteral("buttonList"));
    layoutAnswerGrid();
    QuizScreen::onMapReady();
}

void SixStateScreen::flyToState(const QString& state)
{
    const StateRecord* r = record(state);
    if (!r)
        return;
    const double zoom = camera() ? camera()->zoom() : 1.0;
    // The y is used without its sign, as centre() does in StateClue.cpp. The lift depends on the
    // zoom at this moment, so a later zoom change needs a new flight.
    core()->setCamPositionMove(QPointF(r->ctrx, std::abs(r->ctry) + quiz::sixStateLift(zoom)));
}

QList<QRectF> SixStateScreen::hintKeepsSeen(const QString& hinted) const
{
    QList<QRectF> out;
    for (const QString& s : {hinted, core()->countryMain})
        if (const QRectF box = stateBoxOnScreen(s); !box.isEmpty())
            out << box;
    return out;
}

void SixStateScreen::showQuestion(const QString& state)
{
    if (!record(state))
        return;
    flyToState(state);
    // The choices come from m_allNames, so deckBuilt() must have run. The pulse that follows reads
    // the core's countryMain, not the state passed in, so the core must have set it already.
    createGuessTable(quiz::candidates(state, m_allNames, kChoices, core()->rng()));
    colorCurrentCountry();
    askedPointer(state);
}

QString SixStateScreen::spokenQuestion(const QString& state) const
{
    return quiz::askPulse(quiz::stateClue(state, states()));
}

QString SixStateScreen::spokenWrong(const QString& state) const
{
    return quiz::spokenWrongName(state);
}

void SixStateScreen::createGuessTable(const QStringList& names)
{
    // Without this a button would keep its earlier connections, and one press would also answer
    // with the names of past questions.
    for (const QMetaObject::Connection& c : std::as_const(m_wires))
        disconnect(c);
    m_wires.clear();
    const QList<AnswerButton*> bs = buttons();
    for (qsizetype k = 0; k < bs.size() && k < names.size(); ++k) {
        AnswerButton* b = bs[k];
        const QString name = names[k];
        b->setText(QCoreApplication::translate("states", name.toUtf8().constData()));
        b->setCountry(name);
        // The English name is captured and checked, never the translated caption, so the answer
        // does not depend on the language.
        m_wires << connect(b, &AnswerButton::pressedAt, this, [this, b, name] { core()->checkAnswer(name, b); });
    }
    // Fitted once the new captions are laid out.
    deferred([this] { fitCaptions(); }, this);
}

void SixStateScreen::fitCaptions()
{
    for (AnswerButton* b : buttons()) {
        if (!b->label())
            continue;
        // Each pass starts again from the one-line font, so the count does not depend on an
        // earlier fit. Centring comes last because a font change moves the ink.
        quiz::applyFontFit(b->label(), quiz::answerButtonFont(1), unit());
        const int lines = quiz::lineCount(b->label());
        if (lines >= 2)
            quiz::applyFontFit(b->label(), quiz::answerButtonFont(lines), unit());
        quiz::centreInk(b->label());
    }
}

void SixStateScreen::colorCurrentCountry()
{
    const QColor orange = quiz::pulseOrange();
    for (StatePolygon* p : polygons(core()->countryMain)) {
        QVariantAnimation* a = p->animation(QStringLiteral("red2"));
        if (!a)
            continue;
        // A loop count of -1 means endless and also marks an animation already set up. Without the
        // test, each question on the same state would divide the duration again.
        if (a->loopCount() != -1) {
            a->setDuration(int(std::lround(a->duration() / quiz::kPulseSpeed)));
            a->setLoopCount(-1);
        }
        p->setAnimationKey(QStringLiteral("red2"), 0, orange);
        p->setAnimationKey(QStringLiteral("red2"), 1, quiz::pulseOrangeDark());
        p->setAnimationKey(QStringLiteral("red2"), 2, orange);
        p->play(QStringLiteral("red2"));
    }
}

void SixStateScreen::answerFeedback(QObject* source, Answer kind)
{
    if (auto* b = qobject_cast<AnswerButton*>(source))
        b->showResult(kind == Answer::Right ? quiz::rightRipple() : quiz::wrongRipple());
}

void SixStateScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QuizScreen::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size() || m_layoutQueued)
        return;
    // At the end of the frame, once the window has its new shape.
    m_layoutQueued = true;
    // The flag is cleared first, so a resize during this work can queue another pass.
    deferred([this] {
        m_layoutQueued = false;
        // The content container follows the new shape first; it places itself only when asked.
        if (overlay())
            QMetaObject::invokeMethod(overlay(), "recompute");
        layoutAnswerGrid();
        // A new shape resets the zoom: aim again, so the asked state is not left under the buttons.
        if (!core()->endGame)
            flyToState(core()->countryMain);
        // The buttons have new widths once the grid is laid out again.
        deferred([this] { fitCaptions(); }, this);
    }, this);
}

void SixStateScreen::layoutAnswerGrid()
{
    // Guards the division below while the item has no height yet.
    if (width() <= 0 || height() <= 0)
        return;
    const quiz::AnswerGrid g = quiz::layoutAnswerGrid(width() / height());
    if (g == m_layout)
        return;
    m_layout = g;
    emit gridChanged();
}

}  // namespace fs
