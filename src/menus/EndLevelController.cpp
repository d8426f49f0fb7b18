/*
 * Serves the end-of-level screen from one LevelResult, fetched from the enclosing screen on first
 * use and kept. The texts, the score and the review list all derive from that copy, so they agree
 * with each other. Each way out ends in leaveTo, which goes through the ad hand-over when one is
 * set.
 */
#include "menus/EndLevelController.h"

#include <QCoreApplication>
#include <cmath>

#include "ads/InterAdHandOver.h"
#include "core/GameScreen.h"
#include "core/Global.h"
#include "core/Navigation.h"
#include "menus/MenuRules.h"

namespace fs {

EndLevelController::EndLevelController(QObject* parent) : QObject(parent) {}

const LevelResult& EndLevelController::result() const
{
    if (!m_result) {
        const GameScreen* screen = nullptr;
        for (QObject* o = parent(); o && !screen; o = o->parent())
            screen = qobject_cast<GameScreen*>(o);
        if (!screen)
            screen = GameScreen::current();
        // Kept from the first call on, even when it is the default made for want of a screen or of
        // a LevelResult in it, so nothing may ask before the hand-over is in place.
        m_result = screen ? screen->handedOver().value<LevelResult>() : LevelResult{};
    }
    return *m_result;
}

int EndLevelController::score() const
{
    // Cut, not rounded: 99.7 shows as 99.
    return int(std::trunc(result().score));
}

QString EndLevelController::scoreText() const
{
    return percentText(score());
}

QString EndLevelController::percentText(int value)
{
    return QString::number(value) + QStringLiteral(" %");
}

QString EndLevelController::timeText() const
{
    return menus::timeText(result().timeMs);
}

QString EndLevelController::spoken() const
{
    const LevelResult& r = result();
    const char* level = r.level.endsWith(QLatin1String("hard")) ? "hard" : "easy";
    // All four go in with one arg() call, so the percent sign in the score text is not read as a
    // place marker.
    QString text = QCoreApplication::translate("speech", "Result: %1, %2. Score %3, time %4.")
                       .arg(QCoreApplication::translate("ui", r.title.toUtf8().constData()),
                            QCoreApplication::translate("ui", level), scoreText(), timeText());
    if (r.practice)
        text += QLatin1Char(' ') + QCoreApplication::translate("ui", "practice round");
    else if (r.newBest)
        text += QLatin1Char(' ') + QCoreApplication::translate("speech", "New best!");
    return text;
}

ReviewList* EndLevelController::review() const
{
    if (!m_review)
        m_review = new ReviewList(result().misses, const_cast<EndLevelController*>(this));
    return m_review;
}

void EndLevelController::practise() const
{
    Global* g = Global::instance();
    // With no misses the button does nothing and the screen stays.
    if (!g || review()->count() == 0)
        return;
    // Set before leaving, as leaveTo may open the quiz at once.
    g->practiceDeck = review()->states();
    leaveTo(result().replay);
}

void EndLevelController::tryAgain() const
{
    leaveTo(result().replay);
}

void EndLevelController::back() const
{
    leaveTo(Screen::MainMenu);
}

void EndLevelController::leaveTo(Screen next) const
{
    if (m_handOver)
        m_handOver->showAd(next);
    else
        openScreen(next);
}

}  // namespace fs
