/*
 * Reads time from the installed source or, without one, from a timer that starts at its first use.
 */
#include "core/Clock.h"

#include <QElapsedTimer>

namespace fs {
namespace {
std::function<qint64()>& source()
{
    static std::function<qint64()> s;
    return s;
}
QElapsedTimer& realClock()
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t;
}
}  // namespace

qint64 nowMs()
{
    // An empty function tests false, which selects the real clock.
    auto& s = source();
    return s ? s() : realClock().elapsed();
}

void setClockSource(std::function<qint64()> s)
{
    source() = std::move(s);
}

}  // namespace fs
