#pragma once
#include <QString>
#include <array>
#include <optional>

namespace fs {

// Every screen of the game. Code opens screens by these; what a screen is called (in tests,
// logs and the window's current name) and the QML file it is built from are in kScreens.
enum class Screen {
    MainMenu,
    MenuSettings,
    Us2dMap,
    StatesByName,
    BlastState,
    CapitalState,
    FlagStateSc,
    SixState,
    FourGuessState,
    EndLevel,
    MapSandbox,  // a bare map with its camera, for map checks and benchmarks
};

struct ScreenEntry
{
    Screen screen;
    const char* name;
    const char* file;  // in the FiftyStates module
    bool stateFlags;   // shows flags of the state-flag sheet (held only while such a screen is)
};
inline constexpr std::array<ScreenEntry, 11> kScreens{{
    {Screen::MainMenu, "mainMenu", "MainMenu.qml", false},
    {Screen::MenuSettings, "menuSettings", "MenuSettings.qml", false},
    {Screen::Us2dMap, "us2dMap", "Us2dMap.qml", true},
    {Screen::StatesByName, "statesByName", "StatesByName.qml", true},
    {Screen::BlastState, "blastState", "BlastState.qml", true},
    {Screen::CapitalState, "capitalState", "CapitalState.qml", true},
    {Screen::FlagStateSc, "flagStateSc", "FlagStateSc.qml", true},
    {Screen::SixState, "sixState", "SixState.qml", true},
    {Screen::FourGuessState, "fourGuessState", "FourGuessState.qml", true},
    {Screen::EndLevel, "endLevel", "EndLevel.qml", true},
    {Screen::MapSandbox, "mapSandbox", "MapSandbox.qml", false},
}};

QString screenName(Screen screen);
QString screenFile(Screen screen);
// The screen of a name; none for a name no screen has.
std::optional<Screen> screenNamed(QStringView name);
bool showsStateFlags(Screen screen);

}  // namespace fs
