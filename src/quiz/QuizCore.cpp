#include "quiz/QuizCore.h"

#include <QDateTime>
#include <QEasingCurve>

#include "camera/CameraFlight.h"
#include "camera/MapCamera.h"

#include "core/LevelResult.h"
#include "core/Navigation.h"
#include "core/Clock.h"
#include "core/GameScreen.h"
#include "core/Global.h"
#include "core/Progress.h"
#include "quiz/QuizRules.h"

namespace fs {

QuizCore::QuizCore(GameScreen* screen, QuizHooks* hooks, QObject* parent)
    : QObject(parent ? parent : screen), m_screen(screen), m_hooks(hooks)
{
    seedFromClock();
}

void QuizCore::seedFromClock()
{
    // Wall time, so two games opened at the same moment of the game clock still differ.
    m_rng.seed(quint32(QDateTime::currentMSecsSinceEpoch() ^ (nowMs() << 16)));
}

void QuizCore::start(const QStringList& base)
{
    countryArrayBase = base;
    const Global* g = Global::instance();
    levDiff = m_hooks->deckSize(g ? g->levelDiff : 0);
    practice = g && !g->practiceDeck.isEmpty();
    setArrays();
    createCard();
    time_start = nowMs();
    elapsed_time = 0;
    setScoreText();
    setZoomButt();
}

void QuizCore::setArrays()
{
    seedFromClock();
    const Global* g = Global::instance();
    countryArrayShuffle.clear();
    if (practice && g)
        countryArrayShuffle = quiz::buildPracticeDeck(countryArrayBase, g->practiceDeck, m_rng);
    // No state of the practice list is known here: a normal level rather than one that never ends.
    practice = !countryArrayShuffle.isEmpty();
    if (practice)
        levDiff = int(countryArrayShuffle.size());
    else
        countryArrayShuffle = quiz::buildDeck(countryArrayBase, levDiff, m_rng);
    levCountryCount = int(countryArrayShuffle.size());
    m_hooks->deckBuilt(countryArrayBase);
    emit changed();
}

void QuizCore::createCard()
{
    if (countryArrayShuffle.isEmpty())
        return;
    countryMain = countryArrayShuffle.takeFirst();
    misses.asked(countryMain);
    emit changed();
    m_hooks->showQuestion(countryMain);
}

void QuizCore::checkAnswer(const QString& state, QObject* source)
{
    if (endGame || state.isEmpty())
        return;
    if (state == countryMain) {
        m_hooks->clearCirclePointers();
        m_hooks->circlePointer(state, Answer::Right);
        colorClickedCountry(state, Answer::Right);
        m_hooks->markFound(state);
        m_hooks->answerFeedback(source, Answer::Right);
        m_hooks->playYes();
        recordProgress(true);
        wrongClickNum = 0;
        setScore(1);
        countAnswerPerc(Answer::Right);
        emit answered(state, Answer::Right, source);
        return;
    }
    m_hooks->playNo();
    misses.wrong();
    recordProgress(false);
    m_hooks->circlePointer(state, Answer::Wrong);
    m_hooks->answerFeedback(source, Answer::Wrong);
    if (!m_hooks->isFound(state)) {
        colorClickedCountry(state, Answer::Wrong);
        wrongClickNum += 1;
        if (wrongClickNum == kHintAtWrong)
            showHintColor(countryMain);
        wrongClickNum = qBound(0, wrongClickNum, kHintAtWrong - 1);
    }
    countAnswerPerc(Answer::Wrong);
    emit answered(state, Answer::Wrong, source);
}

void QuizCore::recordProgress(bool right)
{
    // Counted against the state asked: that is the one the player did or did not know.
    if (Global* g = Global::instance())
        progress::record(*g, m_hooks->modeKey(), countryMain, right);
}

void QuizCore::colorClickedCountry(const QString& state, Answer kind)
{
    if (kind == Answer::Right) {
        m_hooks->paintRight(state, quiz::randomGreen(m_rng));
    } else {
        m_hooks->paintWrong(state);
        m_hooks->showHintFlag(state);
    }
}

void QuizCore::showHintColor(const QString& state)
{
    if (!m_screen)
        return;
    // Each hint waits on its own and checks again when it resumes: the state may have been
    // found meanwhile.
    m_screen->after(kHintDelayMs, [this, state] {
        if (m_hooks->isFound(state))
            return;
        m_hooks->circlePointerHint(state, Answer::Wrong);
        m_hooks->paintHint(state);
    }, this);
}

void QuizCore::countAnswerPerc(Answer answer)
{
    countClickAll += 1;
    if (answer == Answer::Right)
        countClickYes += 1;
    scorePerc = quiz::percentage(countClickYes, countClickAll);
    m_scoreLabel = QString::number(scorePerc);
    emit changed();
}

void QuizCore::setScore(int n)
{
    currentRound += n;
    m_currRound = QString::number(currentRound - 1);
    if (currentRound > levCountryCount) {
        endGame = true;
        emit changed();
        if (m_screen)
            m_screen->after(kSaveDelayMs, [this] { saveScore(); }, this);
        return;
    }
    emit changed();
    createCard();
}

void QuizCore::saveScore()
{
    Global* g = Global::instance();
    if (!g)
        return;
    const QVariantMap dict = g->get_setting(QStringLiteral("player"), QStringLiteral("scoreDict")).toMap();
    const int stored = dict.value(g->ContinentSelect).toMap().value(g->levelName).toInt();
    // A practice round asks only states the player missed: its result is no level's best.
    const bool better = !practice && scorePerc > stored;
    if (better)
        saveScoreDict(g->ContinentSelect, g->levelName, scorePerc);
    // The player left in the last second of a finished game: the best is kept, but the way out
    // already chosen stands.
    if (m_leaving)
        return;
    culcTime();
    LevelResult result;
    result.level = g->levelName;
    result.title = g->levelNameStr;
    result.difficulty = g->levelDiff;
    result.score = scorePerc;
    result.timeMs = elapsed_time;
    result.newBest = better;
    result.misses = misses.missed();
    result.practice = practice;
    // Try again reopens this very screen.
    result.replay = screenNamed(m_screen ? m_screen->screenName() : QString()).value_or(Screen::MainMenu);
    emit finished();
    openScreen(Screen::EndLevel, QVariant::fromValue(result));
}

void QuizCore::saveScoreDict(const QString& region, const QString& level, int percentage)
{
    Global* g = Global::instance();
    if (!g)
        return;
    const QVariantMap patch{{region, QVariantMap{{level, double(percentage)}}}};
    // Merge into the live map itself, so every other level's best stays as it is.
    QVariantMap merged;
    QVariant* live = g->liveSetting(QStringLiteral("player"), QStringLiteral("scoreDict"));
    if (live && live->typeId() == QMetaType::QVariantMap) {
        auto* map = static_cast<QVariantMap*>(live->data());
        merge_dictionary(*map, patch);
        merged = *map;
    } else {
        merge_dictionary(merged, patch);
    }
    g->set_setting(QStringLiteral("player"), QStringLiteral("scoreDict"), merged);
    g->save_settings();
}

QVariantMap& QuizCore::merge_dictionary(QVariantMap& target, const QVariantMap& patch)
{
    return quiz::mergeDictionary(target, patch);
}

void QuizCore::culcTime()
{
    // Read when needed: an idle quiz has no reason to wake every frame.
    elapsed_time = nowMs() - time_start;
}

void QuizCore::setScoreText()
{
    m_currRound = QStringLiteral("0");
    m_allRound = QString::number(levCountryCount);
    emit changed();
}

void QuizCore::setZoomButt()
{
    const Global* g = Global::instance();
    m_hooks->setZoomButtonsVisible(g && g->get_setting(QStringLiteral("settings"), QStringLiteral("zoomBut")).toBool());
}

CameraFlight* QuizCore::flight()
{
    MapCamera* cam = m_hooks->quizCamera();
    if (m_flight && m_flight->camera() != cam)
        delete m_flight.data();
    if (!m_flight && cam)
        m_flight = new CameraFlight(cam, this);
    return m_flight;
}

void QuizCore::setCamPositionMove(const QPointF& to)
{
    if (CameraFlight* f = flight())
        f->fly(to, kFlightMs, QEasingCurve::InOutCubic);
}

bool QuizCore::flightRunning() const
{
    return m_flight && m_flight->running();
}

void QuizCore::showInterAd()
{
    m_leaving = true;
    m_hooks->handOver();
}

}  // namespace fs
