/*
 * Carries a screen change through an optional interstitial. showAd() stores the target and either
 * goes on at once or waits; then the closed notification or the timeout, whichever comes first,
 * calls goOn(), which opens the target. m_waitingForClose turns the later of the two into a no-op.
 */
#include "ads/InterAdHandOver.h"

#include <QQuickItem>
#include <QDateTime>
#include <QRandomGenerator>

#include "ads/AdService.h"
#include "core/Navigation.h"
#include "core/Clock.h"
#include "core/GameScreen.h"

namespace fs {
namespace {
std::function<double()>& drawSource()
{
    static std::function<double()> s;
    return s;
}
}  // namespace

InterAdHandOver::InterAdHandOver(QObject* parent) : QObject(parent)
{
    connect(AdService::instance(), &AdService::interstitialClosed, this, [this] {
        if (!m_waitingForClose)
            return;
        goOn();
    });
}

void InterAdHandOver::setDrawSource(std::function<double()> source)
{
    drawSource() = std::move(source);
}

double InterAdHandOver::draw()
{
    if (drawSource())
        return drawSource()();
    // Seeded afresh from the clock before every draw.
    QRandomGenerator rng(quint32(nowMs() ^ QDateTime::currentMSecsSinceEpoch()));
    return rng.generateDouble();
}

GameScreen* InterAdHandOver::screen() const
{
    // The nearest screen among the ancestors is preferred; the current one serves an object that
    // has none.
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* s = qobject_cast<GameScreen*>(o))
            return s;
    return GameScreen::current();
}

void InterAdHandOver::showAd(Screen next, const QVariant& handed)
{
    // A second start while one runs (a double tap on back) would show a second advert.
    if (m_running)
        return;
    // Nothing in this class clears the flag, so each object hands over once.
    m_running = true;
    m_next = next;
    m_handed = handed;
    emit runningChanged();
    AdService* ads = AdService::instance();
    if (ads->isInterstitialLoaded() && draw() > kShowAbove) {
        // Set before the advert is shown, so a provider that reports "closed" from within the call
        // is still heard.
        m_waitingForClose = true;
        ads->showInterstitial();
        if (GameScreen* s = screen())
            m_timeout = s->after(kCloseTimeoutMs, [this] {
                if (m_waitingForClose)
                    goOn();
            }, this);
        return;
    }
    goOn();
}

void InterAdHandOver::goOn()
{
    m_waitingForClose = false;
    if (m_timeout)
        m_timeout->deleteLater();
    // Captures copies, so the deferred call does not depend on the members.
    auto open = [next = m_next, handed = m_handed] {
        openScreen(next, handed);
    };
    if (GameScreen* s = screen())
        s->afterFrame(open, this);
    else
        open();
}

}  // namespace fs
