#pragma once
// Layer app: main(), the window, the screen switcher (core's navigation) and the advert
// provider's factory. The only layer that may call every other.

#include <QPointer>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <vector>

#include "core/GameSound.h"

class QQmlComponent;
class QQmlEngine;

namespace fs {
class Global;
class ScreenSwitcher;
class WindowPlacement;

// The running game between the application object and its event loop: the game's name (the
// settings folder follows from it), its fonts, Global with the settings loaded, the window and
// the first screen. main() makes one through runGame(); the end-to-end test makes one in its
// own process so it can drive the game's clock and read the screens while it plays.
class GameSession
{
public:
    // Called with a name at each step of the start-up (the start-up benchmark times them).
    using Milestone = std::function<void(const char*)>;

    // Needs the QGuiApplication.
    explicit GameSession(Milestone milestone = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the window could not be made; nothing else of the game runs then.
    bool isRunning() const { return m_switcher != nullptr; }
    QQuickWindow* window() const { return m_window.get(); }
    ScreenSwitcher* switcher() const { return m_switcher.get(); }
    Global* global() const { return m_global.get(); }

private:
    // Destroyed in reverse: the screens go first, then the window and its engine, then Global,
    // and last the wait for their sounds' loads.
    LoadsSettled m_loadsSettled;
    std::unique_ptr<Global> m_global;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQmlComponent> m_menuPreload;  // the first screen's views, read ahead
    std::vector<std::unique_ptr<QQmlComponent>> m_adPreloads;  // and the adverts' on it
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WindowPlacement> m_placement;  // stores the window's place before it goes
    std::unique_ptr<ScreenSwitcher> m_switcher;
};

// The whole program after its command line: application object, the one-game check, session,
// event loop. Returns the exit code.
int runGame(int argc, char* argv[]);

}  // namespace fs
