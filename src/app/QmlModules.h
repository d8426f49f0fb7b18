#pragma once
// The static plugins of the game's QML modules: the views' module and one per layer below the
// app. Included once by each program that runs views (the game, the tests, the benchmarks).
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(FiftyStates_CorePlugin)
Q_IMPORT_QML_PLUGIN(FiftyStates_DataPlugin)
Q_IMPORT_QML_PLUGIN(FiftyStates_MapPlugin)
Q_IMPORT_QML_PLUGIN(FiftyStates_AdsPlugin)
Q_IMPORT_QML_PLUGIN(FiftyStates_CameraPlugin)
Q_IMPORT_QML_PLUGIN(FiftyStates_MenusPlugin)
Q_IMPORT_QML_PLUGIN(FiftyStates_QuizPlugin)
Q_IMPORT_QML_PLUGIN(FiftyStates_ExplorePlugin)
Q_IMPORT_QML_PLUGIN(FiftyStatesPlugin)
