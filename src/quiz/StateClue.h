#pragma once
#include <QString>
#include <QStringList>

#include "data/StateTable.h"

// Where a state lies, told in words to a player who cannot see the map: the six-states quiz
// shows its asked state only by a pulse on the map, so a screen reader says this instead.
namespace fs::quiz {

// The part of the country a state lies in, as it is commonly named (north to south, west to
// east); Alaska and Hawaii have places of their own.
enum class MapRegion {
    NorthWest, North, NorthEast,
    West, Middle, East,
    SouthWest, South, SouthEast,
    FarNorthWest,  // Alaska
    Pacific,       // Hawaii
};
MapRegion regionOf(const QString& state);

// The mainland states whose centres lie nearest to the state's centre, nearest first, in
// English; none for Alaska and Hawaii, whose nearest centres are far away over the sea.
inline constexpr int kClueNeighbours = 3;
QStringList nearestStates(const QString& state, const UsStateClass& table, int n = kClueNeighbours);

// The region and the nearest states as one sentence in the current language; empty for a
// name that is no state.
QString stateClue(const QString& state, const UsStateClass& table);

}  // namespace fs::quiz
