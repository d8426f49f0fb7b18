#pragma once
// What the frame benchmarks share: a 1920x1080 window with the game's screen switcher, the work
// of each frame (beforeSynchronizing to frameSwapped) and the figures made of it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/ScreenSwitcher.h"
#include "core/Global.h"
#include "core/Translation.h"

namespace bench {

inline const QSize kSize(1920, 1080);

struct FrameShell
{
    FrameShell()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        fs::Translation::instance()->addEngine(&engine);
        window.resize(kSize);
        window.contentItem()->setSize(kSize);
        switcher = std::make_unique<fs::ScreenSwitcher>(&engine, window.contentItem());
        window.show();
        QElapsedTimer t;
        t.start();
        while (!window.isExposed() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [this] { frameTimer.start(); },
                         Qt::DirectConnection);
        // Timed where the frame is drawn (a render thread of its own on a GPU), counted on the
        // GUI thread, which reads and clears the figures between frames.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            const double ms = frameTimer.isValid() ? frameTimer.nsecsElapsed() / 1e6 : -1;
            auto count = [this, ms] {
                ++frames;
                if (ms >= 0)
                    work.push_back(ms);
            };
            if (QThread::currentThread() == window.thread())
                count();
            else
                QMetaObject::invokeMethod(&window, count, Qt::QueuedConnection);
        }, Qt::DirectConnection);
    }

    // Runs the event loop until one more frame has been swapped.
    void nextFrame()
    {
        const int target = frames + 1;
        window.update();
        QElapsedTimer guard;
        guard.start();
        while (frames < target && guard.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    fs::Global global;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<fs::ScreenSwitcher> switcher;
    QElapsedTimer frameTimer;
    int frames = 0;
    std::vector<double> work;
};

struct FrameStats
{
    double mean = 0, worst = 0;
    size_t frames = 0;
};

inline FrameStats stats(const std::vector<double>& work)
{
    FrameStats st;
    for (double w : work) {
        st.mean += w;
        st.worst = std::max(st.worst, w);
    }
    st.frames = work.size();
    st.mean /= std::max<size_t>(1, work.size());
    return st;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace bench
