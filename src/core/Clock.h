#pragma once
#include <QtGlobal>
#include <functional>

namespace fs {

// The game's one monotonic millisecond clock. Tests install their own source so time is driven,
// never waited for.
qint64 nowMs();
void setClockSource(std::function<qint64()> source);  // empty function restores the real clock

}  // namespace fs
