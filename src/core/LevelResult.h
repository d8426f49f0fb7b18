#pragma once
#include <QMetaType>
#include <QString>

#include "core/MissedState.h"
#include "core/Screens.h"

namespace fs {

// A finished game, as the quiz hands it to the end screen (and the end screen on to the game it
// replays).
struct LevelResult
{
    QString level;       // its best's key: mode key followed by "easy" or "hard"
    QString title;       // the mode's translation key, for example "states by name"
    int difficulty = 0;  // states in the deck
    double score = 0.0;  // percentage of right answers
    qint64 timeMs = 0;   // from the game's start to the result
    bool newBest = false;  // strictly above the stored best (and therefore stored)
    Screen replay = Screen::MainMenu;  // the quiz screen that just ended
    MissedStates misses;   // the states that took wrong answers, in the order asked
    bool practice = false;  // a practice round, which stores no best
};

}  // namespace fs

Q_DECLARE_METATYPE(fs::LevelResult)
