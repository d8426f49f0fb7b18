#pragma once
#include <QString>

// What a state's flag shows, in words, for a player who cannot see it: its colours, field and
// emblem, never the state's name nor the words written on the flag (either would give the
// answer away).
namespace fs::quiz {

// The description in the current language; empty for a name that is no state.
QString flagDescription(const QString& state);

}  // namespace fs::quiz
