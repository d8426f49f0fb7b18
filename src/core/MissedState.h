#pragma once
#include <QList>
#include <QString>

namespace fs {

// A state the level asked that took wrong answers before the right one.
struct MissedState
{
    QString state;  // English name, the state's key
    int misses = 0;
    bool operator==(const MissedState&) const = default;
};
using MissedStates = QList<MissedState>;

}  // namespace fs
