#pragma once
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app/AdFactory.h"
#include "app/ScreenSwitcher.h"
#include "core/GameScreen.h"
#include "core/Global.h"
#include "core/Translation.h"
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

    fs::GameScreen* open(const QString& name)
    {
        auto* s = switcher->openNow(name);
        frame();
        return s;
    }

    // Draws one frame now.
    QImage frame() { return window.grabWindow(); }

    template <class T = QQuickItem>
    T* find(const QString& objectName) const
    {
        return window.contentItem()->findChild<T*>(objectName);
    }

    TestDriver driver;
    fs::Global global;  // on defaults; the settings file is in the test's own data folder
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<fs::ScreenSwitcher> switcher;
};
