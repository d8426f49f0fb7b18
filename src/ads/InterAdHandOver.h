#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>
#include <functional>

#include "core/Screens.h"

namespace fs {
class GameScreen;

// The step between leaving a game screen and opening the next, where an interstitial may show.
// One sits in every screen that can start a hand-over (`ShowInterAd { id: showInterAd }`); the
// screen's C++ starts it with the screen to open next.
//
// showAd(next, handed): with an interstitial loaded, a fresh draw r in [0, 1) shows it when
// r > 0.3 and the hand-over waits for its closed notification; otherwise it goes on at once.
// Going on waits for the current frame to be drawn and then opens `next`, handing it `handed`.
// A provider that never reports "closed" is not waited for beyond kCloseTimeoutMs.
class InterAdHandOver : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowInterAd)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    static constexpr double kShowAbove = 0.3;
    // Longest wait for "closed": a skippable video interstitial runs at most about 30 s.
    static constexpr int kCloseTimeoutMs = 30000;

    explicit InterAdHandOver(QObject* parent = nullptr);

    // A second start while one runs is ignored: its target stands.
    void showAd(Screen next, const QVariant& handed = {});
    bool running() const { return m_running; }

    // The draw in [0, 1); tests inject it. An empty function restores the clock-seeded draw.
    static void setDrawSource(std::function<double()> source);
    static double draw();

signals:
    void runningChanged();

private:
    void goOn();
    GameScreen* screen() const;

    Screen m_next = Screen::MainMenu;
    QVariant m_handed;
    bool m_running = false;
    bool m_waitingForClose = false;
    QPointer<QObject> m_timeout;
};

}  // namespace fs
