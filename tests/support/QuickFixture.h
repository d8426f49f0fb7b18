#pragma once
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <memory>

#include "VisualTree.h"
#include "app/AdFactory.h"
#include "app/ScreenSwitcher.h"
#include "core/GameScreen.h"
#include "core/GameSound.h"
#include "core/LevelResult.h"
#include "core/Global.h"
#include "core/Modes.h"
#include "core/Translation.h"
#include "menus/MainMenuController.h"
#include "TestDriver.h"

// A real window with the screen switcher, the way the game runs it, for scene tests.
struct QuickFixture
{
    explicit QuickFixture(QSize size = {450, 800})
    {
        fs::installAdFactory();  // the adverts the game runs with
        engine.addImportPath(QStringLiteral("qrc:/"));
        fs::Translation::instance()->addEngine(&engine);
        window.resize(size);
        window.contentItem()->setSize(size);
        switcher = std::make_unique<fs::ScreenSwitcher>(&engine, window.contentItem());
        window.show();
    }

    // What the end screen is handed when a test opens it by name, as a finished quiz hands it.
    fs::LevelResult endResult;
    // What the current screen was handed (the end screen: the finished game's result).
    fs::LevelResult handedResult() const
    {
        return switcher->current() ? switcher->current()->handedOver().value<fs::LevelResult>() : fs::LevelResult{};
    }

    fs::GameScreen* open(const QString& name)
    {
        const bool end = name == fs::screenName(fs::Screen::EndLevel);
        auto* s = switcher->openNow(name, end ? QVariant::fromValue(endResult) : QVariant());
        frame();
        return s;
    }

    // A quiz of the table of modes at a difficulty (25 or 50), opened directly or, as a player
    // opens it, through the menu's mode button and its easy or hard choice. Null on failure.
    fs::GameScreen* openQuiz(const char* modeKey, int levelDiff, bool fromMenu = false)
    {
        const fs::QuizMode* mode = fs::modeByKey(QString::fromLatin1(modeKey));
        if (!mode)
            return nullptr;
        const bool hard = levelDiff == fs::kHardStates;
        if (!fromMenu) {
            global.levelDiff = levelDiff;
            global.levelName = QString::fromLatin1(modeKey) + (hard ? "hard" : "easy");
            global.levelNameStr = QString::fromLatin1(mode->title);
            return open(fs::screenName(mode->screen));
        }
        open(QStringLiteral("mainMenu"));
        auto* menu = switcher->current()->findChild<fs::MainMenuController*>();
        const int row = int(mode - fs::kQuizModes.data());
        if (!menu)
            return nullptr;
        menu->pressMode(row);
        if (!menu->chooseDifficulty(row, hard))
            return nullptr;
        driver.advance(200);
        QCoreApplication::processEvents();
        return switcher->current();
    }

    // Time passes as in the game until `done`: frames drawn (a hand-over goes on once one is)
    // and queued calls run (screen switches are queued). False if it never came.
    bool runUntil(const std::function<bool()>& done, int limitMs = 5000)
    {
        for (int t = 0; t < limitMs && !done(); t += 16) {
            driver.advance(16);
            frame();
            QCoreApplication::processEvents();
        }
        return done();
    }

    // Time passes as in the game for `ms` (layouts settle only when a frame is drawn): a frame
    // drawn every 16 ms, then queued calls run.
    void runFor(int ms)
    {
        for (; ms > 0; ms -= 16) {
            driver.advance(qMin(ms, 16));
            frame();
        }
        QCoreApplication::processEvents();
    }

    static QQuickItem* itemNamed(QQuickItem* root, const QString& name) { return findIn(root, name); }

    // Draws one frame now.
    QImage frame() { return window.grabWindow(); }

    template <class T = QQuickItem>
    T* find(const QString& objectName) const
    {
        return window.contentItem()->findChild<T*>(objectName);
    }

    fs::LoadsSettled loadsSettled;  // goes last: the screens' sounds end their loads
    TestDriver driver;
    fs::Global global;  // on defaults; the settings file is in the test's own data folder
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<fs::ScreenSwitcher> switcher;
};
