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
};
inline constexpr std::array<ScreenEntry, 11> kScreens{{
    {Screen::MainMenu, "mainMenu", "MainMenu.qml"},
    {Screen::MenuSettings, "menuSettings", "MenuSettings.qml"},
    {Screen::Us2dMap, "us2dMap", "Us2dMap.qml"},
    {Screen::StatesByName, "statesByName", "StatesByName.qml"},
    {Screen::BlastState, "blastState", "BlastState.qml"},
    {Screen::CapitalState, "capitalState", "CapitalState.qml"},
    {Screen::FlagStateSc, "flagStateSc", "FlagStateSc.qml"},
    {Screen::SixState, "sixState", "SixState.qml"},
    {Screen::FourGuessState, "fourGuessState", "FourGuessState.qml"},
    {Screen::EndLevel, "endLevel", "EndLevel.qml"},
    {Screen::MapSandbox, "mapSandbox", "MapSandbox.qml"},
}};

QString screenName(Screen screen);
QString screenFile(Screen screen);
// The screen of a name; none for a name no screen has.
std::optional<Screen> screenNamed(QStringView name);

}  // namespace fs
