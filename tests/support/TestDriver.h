#pragma once
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

#include "core/Clock.h"

// Drives every Qt animation, QML animation and game wait from the test, and is the game's clock
// while installed. Time moves only when the test says so. One made while another is installed
// (a fixture inside a fixture) hands everything to that one: Qt takes one driver at a time, and
// the inner one's end must not give the game's clock back to real time under the outer one.
class TestDriver : public QAnimationDriver
{
public:
    TestDriver() : m_outer(current())
    {
        current() = this;
        if (m_outer)
            return;
        // Qt reads elapsed() as time since the driver last started; it stops whenever no
        // animation runs, and absolute time would make the next animation jump ahead.
        QObject::connect(this, &QAnimationDriver::started, [this] { m_startedAt = m_elapsed; });
        install();
        fs::setClockSource([this] { return m_elapsed; });
        // Qt also mixes in wall-clock time whenever its animation timer goes idle and restarts,
        // which made waits begun after a quiet spell fire early. An endless no-op animation
        // keeps the timer from ever going idle while the test runs.
        m_keepAlive.setStartValue(0);
        m_keepAlive.setEndValue(1);
        m_keepAlive.setDuration(1000);
        m_keepAlive.setLoopCount(-1);
        m_keepAlive.start();
        QCoreApplication::processEvents();
    }
    ~TestDriver() override
    {
        current() = m_outer;
        if (m_outer)
            return;
        m_keepAlive.stop();
        fs::setClockSource({});
        uninstall();
    }

    qint64 elapsed() const override { return m_elapsed - m_startedAt; }

    // Advance by ms in frames of frameMs, processing events after each frame.
    void advance(int ms, int frameMs = 16)
    {
        if (m_outer)
            return m_outer->advance(ms, frameMs);
        while (ms > 0) {
            const int step = qMin(ms, frameMs);
            m_elapsed += step;
            ms -= step;
            QAnimationDriver::advance();
            QCoreApplication::processEvents();
        }
    }

private:
    static TestDriver*& current()
    {
        static TestDriver* d = nullptr;
        return d;
    }
    TestDriver* m_outer;
    qint64 m_elapsed = 0;
    qint64 m_startedAt = 0;
    QVariantAnimation m_keepAlive;
};
