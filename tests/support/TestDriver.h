#pragma once
#include <QAnimationDriver>
#include <QCoreApplication>

#include "core/Clock.h"

// Drives every Qt animation, QML animation and game wait from the test, and is the game's clock
// while installed. Time moves only when the test says so.
class TestDriver : public QAnimationDriver
{
public:
    TestDriver()
    {
        install();
        fs::setClockSource([this] { return m_elapsed; });
    }
    ~TestDriver() override
    {
        fs::setClockSource({});
        uninstall();
    }

    qint64 elapsed() const override { return m_elapsed; }

    // Advance by ms in frames of frameMs, processing events after each frame.
    void advance(int ms, int frameMs = 16)
    {
        while (ms > 0) {
            const int step = qMin(ms, frameMs);
            m_elapsed += step;
            ms -= step;
            QAnimationDriver::advance();
            QCoreApplication::processEvents();
        }
    }

private:
    qint64 m_elapsed = 0;
};
