#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <array>

#include "core/Screens.h"

namespace fs {

// The game's quiz modes and the colour-style variants of the map screens, in one table: the
// main menu lists the rows in order, the settings defaults keep a counter section per mode key,
// and each quiz screen takes its deck size and style variant from its row. Adding a mode is
// one row here plus its screen.
class Modes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the table of modes holds only enums for views")
public:
    // How a screen's copy of the colour styles differs from the quiz screens'.
    enum class StyleVariant {
        Quiz,       // answered states (tagged CorrectAnswer) keep their colour
        FourFlags,  // both styles recolour every state
        Explore,    // recolours every state in the many-colour style; also lines and city circles
    };
    Q_ENUM(StyleVariant)
};
using StyleVariant = Modes::StyleVariant;

inline constexpr int kEasyStates = 25;  // half of the 50 states
inline constexpr int kHardStates = 50;

// One quiz mode, in main-menu order.
struct QuizMode
{
    const char* title;   // main-menu label, a translation key
    const char* key;     // mode key: the prefix of its level names and its settings section
    Screen screen;       // the screen it opens
    int fixedDeck;       // questions whatever the difficulty; 0: the difficulty's count
    StyleVariant style;
};
inline constexpr std::array<QuizMode, 6> kQuizModes{{
    {"states by name", "stateName", Screen::StatesByName, 0, StyleVariant::Quiz},
    {"exclusion", "blastState", Screen::BlastState, 0, StyleVariant::Quiz},
    {"capital", "capitalState", Screen::CapitalState, 0, StyleVariant::Quiz},
    {"flag", "flagState", Screen::FlagStateSc, 5, StyleVariant::Quiz},
    {"six states", "sixState", Screen::SixState, 0, StyleVariant::Quiz},
    {"four flags", "guessFour", Screen::FourGuessState, 0, StyleVariant::FourFlags},
}};

// The row of a mode key or of a screen (or a screen's name); null for none.
const QuizMode* modeByKey(QStringView key);
const QuizMode* modeByScreen(Screen screen);
const QuizMode* modeByScreen(QStringView screenName);

// Questions in a game of the mode: its fixed deck, else the difficulty's count (levelDiff).
inline int deckSize(const QuizMode& mode, int levelDiff)
{
    return mode.fixedDeck > 0 ? mode.fixedDeck : levelDiff;
}

}  // namespace fs
